/*
 * Tests updating assets from a server that runs inside the test. The fixture publishes a catalogue
 * of files with size, digest and labels, and serves each content under its digest. A test then
 * checks for updates, passes the resulting keys to the download, and restarts the engine where the
 * result must survive on disk. Other tests cover loading by label and finding packs in the local
 * folder.
 */
#include "ui/resources/res_remote.h"

#include "engine/assets/digest.h"
#include "engine/assets/remote_content.h"
#include "engine/assets/text_asset.h"
#include "engine/fs/replace_file.h"
#include "support/asset_test.h"
#include "support/loopback_server.h"
#include "ui/resources/res_manager.h"

namespace Tavix::ResManager {
namespace {

class ResRemoteTest : public AssetTest {
 protected:
  // The size is counted in bytes, and the digest names both the expected content and its address
  // on the server.
  static std::string Entry(std::string_view file, const std::string& content) {
    return fmt::format(R"({{"file": "{}", "size": {}, "sha256": "{}", "labels": ["verse"]}})", file, content.size(),
                       Sha256Hex(content));
  }

  // Calling it again replaces the catalogue and the served contents, which is how a test repairs
  // the server or sets it up after a restart.
  void Offer(const std::map<std::string, std::string>& files) {
    std::vector<std::string> entries;
    for (const auto& [file, content] : files) {
      entries.push_back(Entry(file, content));
      server.Serve("/v1/" + Sha256Hex(content), {content});
    }
    ServeCatalog(fmt::format(R"({{"files": [{}]}})", fmt::join(entries, ",")));
  }

  void ServeCatalog(std::string text) {
    server.Serve("/v1/catalog.json", {std::move(text)});
    RemoteContent::SetCatalogUrl(server.Url("/v1/catalog.json"));
  }

  LoopbackServer server;
};

TEST_F(ResRemoteTest, WithoutAUsableCatalogueThereIsNothingToDownload) {
  // No catalogue address has been set yet, so the answer is there at once.
  EXPECT_FALSE(CheckUpdate().Result().needsDownload);
  // A page that is not JSON, an object without files, and a digest that is really a path: each is
  // refused with one warning.
  for (const char* catalog : {"<html>", "{}", R"({"files": [{"file": "a", "size": 1, "sha256": "../../a"}]})"}) {
    ServeCatalog(catalog);
    EXPECT_FALSE(Finish(CheckUpdate()).needsDownload) << catalog;
    EXPECT_EQ(log.TakeWarnings("catalogue"), 1);
  }
}

TEST_F(ResRemoteTest, DownloadsWhatDiffersReportsProgressAndKeepsItOverARestart) {
  // 786432 bytes are 0.75 of 1048576, so the two files that differ add up to exactly 1.50. The
  // unchanged file is not counted.
  constexpr size_t kThreeQuarterMegabyte = 786432;
  const std::map<std::string, std::string> files = {{"texts/A.txt", std::string(kThreeQuarterMegabyte, 'a')},
                                                    {"texts/B.txt", std::string(kThreeQuarterMegabyte, 'b')},
                                                    {"texts/Same.txt", "same"}};
  AddAsset("texts/A.txt", "old");
  AddAsset("texts/Same.txt", "same");
  Offer(files);
  const UpdateCheck check = Finish(CheckUpdate());
  EXPECT_EQ(check.sizeText, "1.50");

  std::vector<std::string> reports;
  ProgressEvent() = [&](float, std::string text) { reports.push_back(text); };
  CompletionEvent() = [&](bool succeeded) { reports.emplace_back(succeeded ? "done" : "failed"); };
  EXPECT_TRUE(Finish(DownloadAssets(check.keys, false)));
  EXPECT_THAT(reports, testing::ElementsAre("0.00MB/1.50MB", "0.75MB/1.50MB", "done"));
  // One request for the catalogue and one for each of the two changed files.
  EXPECT_EQ(server.Requests().size(), 3);

  RestartEngine();
  // The restarted engine gets the folder with the old file again, and the downloaded version must
  // still win over it.
  Assets::AddFolder(assets.Path());
  Offer(files);
  EXPECT_FALSE(Finish(CheckUpdate()).needsDownload);
  EXPECT_EQ(Assets::Get<TextAsset>("A")->Text().size(), kThreeQuarterMegabyte);
}

TEST_F(ResRemoteTest, AFileThatFailsItsDigestIsNotUsedAndCanBeFetchedAgain) {
  AddAsset("texts/A.txt", "old");
  Offer({{"texts/A.txt", "new"}});
  // Puts other content under the right address, so the download succeeds but the digest does not
  // match.
  server.Serve("/v1/" + Sha256Hex("new"), {"bad"});
  const UpdateCheck check = Finish(CheckUpdate());
  // Three bytes round down to 0.00, so the size text cannot tell whether there is something to
  // fetch.
  EXPECT_EQ(check.sizeText, "0.00");
  EXPECT_FALSE(Finish(DownloadAssets(check.keys, true)));
  EXPECT_EQ(Assets::Index().FindByName("texts/A.txt")->Read(), "old");

  Offer({{"texts/A.txt", "new"}});
  EXPECT_TRUE(Finish(DownloadAssets(check.keys, true)));
  // "rot" is as long as "new", so comparing sizes would miss the change. After the restart the
  // file counts as needing a download and is not loaded.
  ReplaceFile(Assets::Index().FindByName("texts/A.txt")->path, "rot");
  RestartEngine();
  Offer({{"texts/A.txt", "new"}});
  EXPECT_TRUE(Finish(CheckUpdate()).needsDownload);
  EXPECT_FALSE(Assets::Get<TextAsset>("A"));
}

TEST_F(ResRemoteTest, ALabelsAssetsAreTrackedOnceUnderTheirGuids) {
  Offer({{"texts/A.txt", "a"}, {"texts/B.txt", "b"}});
  Finish(DownloadAssets(Finish(CheckUpdate()).keys, true));
  std::vector<std::string> loaded;
  OnAssetLoaded().Add([&](std::string key, AssetHandle<>) { loaded.push_back(key); });
  EXPECT_EQ(Finish(LoadAssetsByLabelAsync("verse")).size(), 2);
  // Loading the label a second time reports nothing new; the events stay at one for each asset.
  Finish(LoadAssetsByLabelAsync("verse"));
  ASSERT_EQ(loaded.size(), 2);
  EXPECT_EQ(LoadingAssetsCount(), 0);

  UnloadByLabel("verse");
  EXPECT_EQ(LoadedAssetsCount(), 0);
  // The reported key works as an asset reference, which a plain name does not.
  EXPECT_TRUE(Finish(LoadAssetAsync<TextAsset>(AssetReference{loaded[0]})));
  // A label made of blanks counts as empty and is logged as an error.
  UnloadByLabel(" ");
  EXPECT_EQ(log.TakeErrors("Label cannot be empty."), 1);
}

TEST_F(ResRemoteTest, ALocalPackIsUsedOnlyInsideItsFolder) {
  runtime.reset();
  runtime.emplace(RuntimeOptions{.dataFolder = assets.Path()});
  // Only this file lies inside Bundles. The other one exists too, so refusing it below is due to
  // its place and not to its absence.
  AddAsset("Bundles/pack", "x");
  AddAsset("outside", "x");
  EXPECT_EQ(ResolveLocationPath({"pack", "url", true}), assets.Path() / "Bundles/pack");
  EXPECT_EQ(ResolveLocationPath({"pack", "url", false}), "url");
  const std::string absolute = assets.Path() / "outside";
  // A missing file, two ways of climbing out of the folder and an absolute path all fall back to
  // the given address.
  for (const char* key : {"absent", "../outside", "a/../../outside", absolute.c_str()}) {
    EXPECT_EQ(ResolveLocationPath({key, "url", true}), "url") << key;
  }
}

}  // namespace
}  // namespace Tavix::ResManager
