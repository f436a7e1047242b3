#pragma once

namespace ui {
class View;
}

namespace diskaccess {

// The content shown inside a magnified callout: one of the step views.
class GAStepContent {
public:
    virtual ~GAStepContent() = default;
    virtual ui::View* view() const = 0;
};

} // namespace diskaccess
