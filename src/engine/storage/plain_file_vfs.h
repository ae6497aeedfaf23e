#pragma once

namespace engine {

/// The name of an SQLite file system over `base` (null for the default one) that opens only plain files. A pipe under
/// the name of the database or of its journal, log or shared memory would hold the opening until something writes to
/// it, and a device or a folder is no file of ours; any such entry is refused as a file that cannot be opened, so that
/// the store is read without being saved, as where the folder cannot be written. Usable from any thread.
const char* PlainFileVfs(const char* base = nullptr);

}  // namespace engine
