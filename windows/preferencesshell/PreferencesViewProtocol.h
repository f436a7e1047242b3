#pragma once

namespace ui {
class View;
}

namespace windows {

// A tab's content as the shell drives it: loaded once, refreshed afterwards.
class PreferencesViewProtocol {
public:
    virtual ~PreferencesViewProtocol() = default;
    virtual void loadDefaultInformation() = 0;
    virtual void updateData() = 0;
    virtual bool isHeightResizable() const = 0;
};

// A tab's content as a controller: it makes its view on first request.
class PreferencesTabViewController : public PreferencesViewProtocol {
public:
    virtual ui::View* view() = 0;
};

} // namespace windows
