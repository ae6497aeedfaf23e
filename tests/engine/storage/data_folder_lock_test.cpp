#include "engine/storage/data_folder_lock.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/guard.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(DataFolderLock, HoldsAFolderForOneGameAtATime) {
    const support::TempDir folder;
    const std::string data = folder.Path() + "/data";
    std::optional<DataFolderLock> first(std::in_place, data);
    EXPECT_THAT([&] { DataFolderLock second(data); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("already running with the data folder")));
    const support::TempDir other;
    EXPECT_NO_THROW(DataFolderLock elsewhere(other.Path()));

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(data));
    // Where no lock can be made, nothing can be saved either, and the game plays on.
    const std::string file = folder.Write("file", "");
    EXPECT_NO_THROW(DataFolderLock(file + "/data"));
}

}  // namespace
}  // namespace engine
