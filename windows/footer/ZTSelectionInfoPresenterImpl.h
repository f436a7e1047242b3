#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include "foundation/text/CompactDecimalFormatter.h"
#include "windows/footer/SelectionInfo.h"
#include "windows/footer/ZTFilesSizePresenterImpl.h"
#include "windows/footer/ZTSelectionInfoViewController.h"

namespace windows {

// The selection footer: the selected size on the left and the selected count on the right, read
// from a data source that tells its listeners about changes. Hidden while nothing is selected.
class ZTSelectionInfoPresenterImpl : public QObject, public SelectionInfoListener {
    Q_OBJECT
public:
    explicit ZTSelectionInfoPresenterImpl(const ZTSelectionInfoUIConfigurator& configurator);
    ~ZTSelectionInfoPresenterImpl() override;

    using SizeConverter = std::function<QString(qint64 bytes)>;
    const SizeConverter& sizeConverter() const { return m_sizeConverter; }
    // Used from the next refresh on.
    void setSizeConverter(SizeConverter converter) { m_sizeConverter = std::move(converter); }

    SelectionInfo* selectionInfo() const { return m_selectionInfo; }
    // Only moves the subscription; attachSelectionInfo also refreshes. Not owned: it outlives the
    // presenter or is detached (none) first.
    void setSelectionInfo(SelectionInfo* info);
    void attachSelectionInfo(SelectionInfo* info);
    bool hideEmptyComponent() const { return m_hideEmptyComponent; }
    void setHideEmptyComponent(bool on);
    std::optional<SelectionInfoMode> currentMode() const { return m_currentMode; }

    ui::View* view() const { return m_vc->view(); }
    ZTSelectionInfoViewController& vc() const { return *m_vc; }
    ZTFilesSizePresenterImpl& sizePresenter() const { return *m_sizePresenter; }
    ZTFilesSizePresenterImpl& countPresenter() const { return *m_countPresenter; }

    void onSelectionInfoChanged() override { updateUI(); }

    // The counters the data source asks for, less an empty one when hideEmptyComponent is on.
    static SelectionInfoMode resolvedMode(const SelectionInfo& info, bool hideEmptyComponent);
    struct SizeParts {
        QString value;
        QString metrix;
    };
    static SizeParts sizeTextParts(const SelectionInfo& info, const SizeConverter& converter);

protected:
    virtual void applyMode(SelectionInfoMode mode);
    virtual void updateUI();

private:
    std::unique_ptr<ZTFilesSizePresenterImpl> m_sizePresenter;
    std::unique_ptr<ZTFilesSizePresenterImpl> m_countPresenter;
    std::unique_ptr<ZTSelectionInfoViewController> m_vc;
    foundation::CompactDecimalFormatter m_compactFormatter{3};
    ZTSelectionInfoUIConfigurator m_configurator;
    SizeConverter m_sizeConverter;
    SelectionInfo* m_selectionInfo = nullptr;
    bool m_hideEmptyComponent = false;
    std::optional<SelectionInfoMode> m_currentMode;
};

} // namespace windows
