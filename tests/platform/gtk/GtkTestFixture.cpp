#include "tests/platform/gtk/GtkTestFixture.h"

namespace platform::gtk::gtk_test {
namespace {

::testing::Environment* const kSharedDisplay = ::testing::AddGlobalTestEnvironment(new SharedDisplay);

}  // namespace
}  // namespace platform::gtk::gtk_test
