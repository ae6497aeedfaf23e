#include "online/packing/version_handle.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/storage/json_record.h"
#include "online/packing/build_records.h"

namespace proDrav::VersionHandle {
namespace {

using hotupdate::kByteOrderMark;

/// Also replaces the line wherever it occurs again.
std::string ReplaceFirstLine(const std::string& text, const std::string& newLine) {
    const std::string oldLine = text.substr(0, text.find('\r'));
    return oldLine.empty() ? newLine + text : engine::ReplaceAll(text, oldLine, newLine);
}

}  // namespace

bool SaveVersion(int version, std::string package) {
    const std::string path = engine::Settings().streamingDir + "/" + hotupdate::strVersionTxt;
    if (!engine::FileExists(path)) engine::Log("创建路径:{}", path);

    std::string text = engine::ReadFile(path).value_or("");
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    text = ReplaceFirstLine(text, engine::ToJson(ProInfo{std::move(package), version}));
    return engine::WriteFileAtomically(path, hotupdate::TableFile(text));
}

}  // namespace proDrav::VersionHandle
