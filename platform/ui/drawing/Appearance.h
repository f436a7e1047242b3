#pragma once

#include <QDBusVariant>
#include <QObject>

#include <optional>

namespace ui {

// Light or dark. The effective appearance of the application follows the desktop (the portal's
// colour-scheme setting, else the palette's lightness); drawing code may set a current one.
class Appearance {
public:
    enum class Name { Aqua, DarkAqua };

    constexpr Appearance(Name name = Name::Aqua) : m_name(name) {}
    static constexpr Appearance aqua() { return Appearance(Name::Aqua); }
    static constexpr Appearance darkAqua() { return Appearance(Name::DarkAqua); }

    Name name() const { return m_name; }
    bool isDark() const { return m_name == Name::DarkAqua; }
    friend constexpr bool operator==(Appearance, Appearance) = default;

    // The application's effective appearance.
    static Appearance application();
    // The appearance colours resolve under: the drawing appearance when one is set, else the
    // application's.
    static Appearance current();
    static std::optional<Appearance> currentDrawingAppearance();
    // Returns the previous drawing appearance so callers can put it back (none included).
    static std::optional<Appearance> setCurrentDrawingAppearance(std::optional<Appearance> appearance);

    // Tests pin the application's appearance; none returns to the desktop's.
    static void setOverrideForTesting(std::optional<Appearance> appearance);

private:
    Name m_name;
};

// Sets a drawing appearance for a scope and restores the previous one.
class ScopedDrawingAppearance {
public:
    explicit ScopedDrawingAppearance(std::optional<Appearance> appearance)
        : m_previous(Appearance::setCurrentDrawingAppearance(appearance))
    {
    }
    ~ScopedDrawingAppearance() { Appearance::setCurrentDrawingAppearance(m_previous); }
    ScopedDrawingAppearance(const ScopedDrawingAppearance&) = delete;
    ScopedDrawingAppearance& operator=(const ScopedDrawingAppearance&) = delete;

private:
    std::optional<Appearance> m_previous;
};

// Watches the desktop's colour scheme and announces changes of the application's appearance.
// On a change every view gets viewDidChangeEffectiveAppearance and a redraw.
class AppearanceMonitor : public QObject {
    Q_OBJECT
public:
    static AppearanceMonitor& instance();

    Appearance appearance() const;
    // Applies the known desktop setting (portal, else palette) and announces a change.
    void refresh();
    // Asks the portal again without waiting; its answer refreshes when it comes.
    void reloadFromDesktop();

Q_SIGNALS:
    void appearanceChanged(ui::Appearance appearance);

private Q_SLOTS:
    void portalSettingChanged(const QString& ns, const QString& key, const QDBusVariant& value);

private:
    AppearanceMonitor();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void apply(Appearance appearance);
    static std::optional<Appearance> fromPortalValue(const QVariant& value);
    void askPortal();
    static Appearance fromPalette();

    Appearance m_appearance;
    std::optional<Appearance> m_portal;
    std::optional<Appearance> m_override;
    quint64 m_portalQuestion = 0;
    friend class Appearance;
};

} // namespace ui
