// The shared windows of every server: the input box and the information window.
#include <gtest/gtest.h>

#include <QWidget>

#include "common/ui/info_window.h"
#include "common/ui/input_box.h"
#include "common/ui/localise_form.h"
#include "common/ui/server_context.h"
#include "platform/controls/scripted_prompts.h"
#include "shots.h"

namespace {

TEST(CommonScreens, InputBoxAndInformation) {
    common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
    // Has to be set before the move below, which hands the setup over to the context. With
    // scripted prompts no real dialog can wait for a user.
    setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
    common::ui::ServerContext context(std::move(setup));
    context.Font = common::ui::SelectUIFont();  // as every server's load does
    // Declared before both windows and so destroyed after them. A parent widget that went first
    // would delete its children, and these live on the stack.
    QWidget owner;
    owner.resize(800, 600);
    common::ui::KvxInpBG input(context, &owner);
    input.SetPrompt("Type: Steps,dX,dY (in mm)", "Linear step and repeat");
    input.SetDefaultAnswer("4,2.54,0");
    EXPECT_TRUE(screens::Grab(input, "common-input-box"));

    common::ui::LAYINFOB info(context, &owner);
    std::string text = "Part      Used in\r\n";
    // Gives 30 rows under the heading, numbered 0 to 29.
    for (int n = 0; n < 30; ++n)
        text += "74HC" + std::to_string(n) + "     U" + std::to_string(n) + " (MAIN, page 1)\r\n";
    info.SetText(text);
    EXPECT_TRUE(screens::Grab(info, "common-information"));
}

}  // namespace
