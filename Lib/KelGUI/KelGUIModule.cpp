// KelGUI.so is kelgui_core linked whole; its exports live with the classes
// that define them.
