#pragma once

namespace ui {
class View;
}

// The content shown inside a magnified callout: one of the step views.
class GAStepContent {
public:
    virtual ~GAStepContent() = default;
    virtual ui::View* view() const = 0;
};
