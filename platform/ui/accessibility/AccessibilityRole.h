#pragma once

namespace ui {

// What an accessibility element is, as the screen reader announces it.
enum class AccessibilityRole {
    Unknown,
    Group,
    Button,
    CheckBox,
    RadioButton,
    PopUpButton,
    MenuButton,
    DisclosureTriangle,
    TabGroup,
    StaticText,
    TextField,
    Image,
    Slider,
    ProgressIndicator,
    Link,
    List,
    Table,
    Row,
    Cell,
    ScrollArea,
    Toolbar,
    Window,
};

// A refinement of the role.
enum class AccessibilitySubrole {
    None,
    Switch,
    TabButton,
    ToggleButton,
    CloseButton,
    MinimizeButton,
    ZoomButton,
    FullScreenButton,
    SearchField,
    TableRow,
    // On a window's content view: the window is an alert.
    Alert,
};

} // namespace ui
