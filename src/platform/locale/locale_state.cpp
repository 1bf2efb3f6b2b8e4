#include <unordered_map>

#include "platform/locale/locale.h"
#include "platform/locale/message_file.h"

namespace locale {
namespace {

// The live owner; set and cleared by LocaleState alone, as the kernel does with its own state.
LocaleState* gCurrent = nullptr;

}  // namespace

struct LocaleState::Catalog {
    std::unordered_map<std::int32_t, std::string> Texts;
};

// A test may make an owner of its own while another lives; the inner one gives the lookup back.
LocaleState::LocaleState() : current_(std::make_unique<Catalog>()), previous_(gCurrent) {
    gCurrent = this;
}

LocaleState::~LocaleState() {
    if (gCurrent == this) gCurrent = previous_;
}

bool LocaleState::Load(const std::filesystem::path& path, std::string& error,
                       std::vector<std::string>* skipped) {
    MessageFile file = ReadMessageFile(path);
    if (!file.ReadError.empty()) {
        error = file.ReadError;
        return false;
    }
    if (skipped != nullptr) {
        for (const auto& e : file.Errors) {
            skipped->push_back(path.string() + ":" + std::to_string(e.Line) + ": " + e.Text);
        }
    }
    auto next = std::make_unique<Catalog>();
    next->Texts = std::move(file.Texts);
    retired_.push_back(std::move(current_));
    current_ = std::move(next);
    return true;
}

void LocaleState::Clear() {
    retired_.push_back(std::move(current_));
    current_ = std::make_unique<Catalog>();
}

const char* LocaleState::Find(std::int32_t number) const {
    const auto it = current_->Texts.find(number);
    return it == current_->Texts.end() ? nullptr : it->second.c_str();
}

const char* L32_Object_GetMessage(std::int32_t number) {
    return gCurrent == nullptr ? nullptr : gCurrent->Find(number);
}

}  // namespace locale
