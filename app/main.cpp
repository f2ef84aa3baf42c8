// The program on the desktop: GTK windows, the application, the message loop.
#include "app/Application.h"
#include "platform/gtk/GtkWindowSystem.h"

int main(int argc, char** argv) {
    platform::gtk::GtkWindowSystem system(argc, argv);
    platform::ui::SetWindowSystem(&system);
    int exitCode = 0;
    {
        app::Application application;
        application.Start();
        exitCode = platform::ui::Ui().RunMessageLoop();
    }
    platform::ui::SetWindowSystem(nullptr);
    return exitCode;
}
