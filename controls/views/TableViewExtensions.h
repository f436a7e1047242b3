#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/TableView.h"

namespace controls {

// Table helpers: the row and column under an event, and cell views made by class, each class
// registered under its plain type name.
class TableViewExtensions {
public:
    TableViewExtensions() = delete;

    // None for a negative answer (below the last row, for example).
    static std::optional<int> rowAtEvent(const ui::TableView& table, const ui::Event& event);
    static std::optional<int> columnAtEvent(const ui::TableView& table, const ui::Event& event);

    template <typename T>
    static QString identifierFor()
    {
        // The class name without its module namespace: identifiers match nib and cell names.
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        const qsizetype separator = name.lastIndexOf(QLatin1String("::"));
        return separator < 0 ? name : name.mid(separator + 2);
    }

    // The class's builder stands in for its nib: registered under the plain type name.
    template <typename T>
    static void registerNib(ui::TableView& table, std::function<T*()> builder = {})
    {
        if (!builder)
            builder = [] { return new T(); };
        const QString id = identifierFor<T>();
        table.registerViewFactory(id, [builder, id]() -> ui::View* {
            T* view = builder();
            if (view)
                view->setIdentifier(id);
            return view;
        });
    }
    template <typename T>
    static T* makeView(ui::TableView& table)
    {
        return qobject_cast<T*>(table.makeViewWithIdentifier(identifierFor<T>(), &table));
    }
    // As makeView, else a new view of zero size whose identifier is the plain type name.
    template <typename T>
    static T* makeOrCreateView(ui::TableView& table)
    {
        if (T* view = makeView<T>(table))
            return view;
        T* view = new T(ui::Rect());
        view->setIdentifier(identifierFor<T>());
        return view;
    }
};

} // namespace controls
