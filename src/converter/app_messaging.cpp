/*
 * Publishes the program's own state as a comma-separated record in the legacy string store, reads
 * the records of other applications, and interprets commands made of a target, a verb and
 * arguments. AP_Checkstate and AP_CheckBusy use a record only while the store holds "1" under the
 * id's running key, which ConverterHost maintains for the converters. They read the fields in the
 * order AP_AppState writes them, so the three must change together. AP_ExeCmd acts on what is
 * addressed to this program or to All, and passes other commands on through the host.
 */
#include "converter/app_messaging.h"

#include <array>
#include <cmath>
#include <cstring>

#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/localisation.h"
#include "converter/dbase_info.h"
#include "converter/unpack.h"
#include "kernel/env.h"

namespace converter {
namespace {

constexpr std::size_t kAutoHelpOffset = 2044;

// Trimmed and upper-cased, so "kvxfmqwt " gives "MW_KVXFMQWT", the key under which ConverterHost
// stores "1" or "0".
std::string RunningKey(std::string_view id) {
    return base::UpperCase1252("mw_" + std::string(base::TrimBlanks(id)));
}

std::string StateNumber(std::int32_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// A number that does not fit 32 bits after rounding reads as 0.
std::int32_t Whole(float value) {
    return base::RoundToInt32(value).value_or(0);
}

}  // namespace

void AP_AutoHelp(ConversionEngine& engine, std::string_view text) {
    // The sign goes before rounding, so "-1" and "1" both store 1; a number too large for 32 bits
    // stores 0.
    const auto rounded = base::RoundToInt32(std::fabs(common::ValText(text)));
    const std::int32_t flag = rounded.value_or(0);
    engine.K16.Tables().WriteInt32(12, kAutoHelpOffset, flag);
    std::array<std::byte, 4> bytes{};
    std::memcpy(bytes.data(), &flag, 4);  // little-endian, as the tables are
    // The same four bytes go to the same offset of the other kernel's table, which keeps both
    // copies equal; AutoHelpOn reads only the K16 one.
    kernel::E_MemCopy(engine.K32.SysTables.SysTable(12) + static_cast<std::int32_t>(kAutoHelpOffset), bytes);
}

bool AutoHelpOn(const ConversionEngine& engine) {
    return engine.K16.Tables().ReadInt32(12, kAutoHelpOffset) != 0;
}

void AppMessaging::AP_AppState(std::int32_t publish, std::int32_t busy) {
    // A busy program captioned Main in a normal window writes "Main, 0, 0, 1, 0". Withdrawing
    // stores an empty string, which the readers take as no record.
    std::string record;
    if (publish != 0)
        record = window_.Caption() + "," + StateNumber(window_.WindowState()) + "," + StateNumber(0) + "," +
                 StateNumber(busy) + "," + StateNumber(0);
    engine_.K16.E_SetString(kOwnId, record);
}

bool AppMessaging::IsRunning(std::string_view id) const {
    const auto value = engine_.K16.E_GetString(RunningKey(id));
    return value && base::TrimBlanks(*value) == "1";
}

AppState AppMessaging::AP_Checkstate(std::string_view id) {
    AppState state;
    if (!IsRunning(id)) {
        // Emptying the record of a program that no longer runs also makes AP_SendCmd stop
        // addressing it.
        engine_.K16.E_SetString(base::TrimBlanks(id), "");
        return state;
    }
    const auto record = engine_.K16.E_GetString(id);
    if (!record || record->empty()) return state;
    const common::TokenList fields = Unpack(*record);
    state.Caption = fields.Text(1);
    state.WindowState = Whole(fields.Value(2));
    state.Number3 = Whole(fields.Value(3));
    state.Number4 = Whole(fields.Value(4));
    state.Number5 = Whole(fields.Value(5));
    return state;
}

void AppMessaging::AP_Activate(std::string_view id) {
    const AppState state = AP_Checkstate(id);
    // A minimised window is restored by showing it; no keys are sent.
    if (!state.Caption.empty() && window_.Activate(state.Caption)) return;
    // The error stays empty both for an id the host does not start and for a converter whose Load
    // answers false, so the box appears only when a converter could not be made.
    std::string error;
    if (!host_.InitializeApp(id, 0, error) && !error.empty())
        engine_.Boxes.Show(common::GetLocalMessage("Can't start: ", "45149") + std::string(id), "Zuzud32",
                           common::kBoxOk | common::kBoxExclamation | common::kBoxSystemModal);
}

void AppMessaging::AP_SendCmd(std::string_view id, const std::string& command) {
    if (id == kOwnId) return;
    const auto record = engine_.K16.E_GetString(id);
    if (record && !record->empty()) host_.SendCmdITO(std::string(id), command);
}

void AppMessaging::AP_SendCmdAll(const std::string& command) {
    host_.SendCmdAllITO("All," + command);
    AP_SendCmd("Zuzud32", command);
}

void AppMessaging::AP_ExeCmd(const std::string& command) {
    if (base::TrimBlanks(command).empty()) return;
    const common::TokenList fields = Unpack(command);
    const std::string target = fields.Text(1);
    const std::string verb = fields.Text(2);
    if (target == kOwnId || target == "All") {
        if (verb == "UP") {
            GetDbaseInfo32(engine_);
            AP_AppState(-1, 0);
        } else if (verb == "ST") {
            const std::string id = fields.Text(3);
            window_.SetBusyCursor(true);
            AP_Activate(id);
            window_.SetBusyCursor(false);
        } else if (verb == "MX") {
            window_.SetWindowState(2);
        } else if (verb == "MN") {
            window_.SetWindowState(1);
        } else if (verb == "DF") {
            window_.SetWindowState(0);
        } else if (verb == "EX") {
            window_.Unload();
        } else if (verb == "AH-1" || verb == "AH0") {
            // Only the last character is passed: "AH-1" stores 1 and "AH0" stores 0.
            AP_AutoHelp(engine_, verb.substr(verb.size() - 1));
        }
    }
    if (target == kOwnId) return;
    const auto comma = command.find(',');
    // "KVXFMQWT,MX" leaves "MX" to pass on; later commas stay in the rest.
    const std::string rest = comma == std::string::npos ? verb : command.substr(comma + 1);
    if (target == "All")
        AP_SendCmdAll(rest);
    else
        AP_SendCmd(target, rest);
}

bool AppMessaging::AP_CheckBusy(bool quiet, std::string& caption) {
    for (const std::string& id : AppList) {
        if (id == kOwnId) continue;
        const std::string trimmed(base::TrimBlanks(id));
        if (!IsRunning(trimmed)) {
            engine_.K16.E_SetString(trimmed, "");
            continue;
        }
        const auto record = engine_.K16.E_GetString(id);
        if (!record || record->empty()) continue;
        const common::TokenList fields = Unpack(*record);
        if (fields.Value(3) != 0 || fields.Value(4) != 0 || fields.Value(5) != 0) {
            // The caption is filled even when quiet, and the walk stops at the first busy entry;
            // when none is busy the caller's string is left as it was.
            caption = fields.Text(1);
            if (!quiet)
                engine_.Boxes.Show(
                    common::GetLocalMessage("Finish current operation for: ", "45146") + caption, "Zuzud32",
                    common::kBoxOk | common::kBoxExclamation | common::kBoxSystemModal);
            return true;
        }
    }
    return false;
}

}  // namespace converter
