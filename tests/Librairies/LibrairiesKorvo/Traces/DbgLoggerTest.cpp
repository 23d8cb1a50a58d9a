#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Traces/DbgLogger.h"

namespace korvo {
namespace {

// A line buffer that records each flushed line.
class TBufferEssai : public TStringBuffer {
 public:
  explicit TBufferEssai(std::vector<std::string>& ALignes) : FLignes(ALignes) {}
  ~TBufferEssai() override { FlushEnAttente(); }

 protected:
  void flush(const std::string& ALigne) override { FLignes.push_back(ALigne); }

 private:
  std::vector<std::string>& FLignes;
};

struct CasLogger {
  const char* Nom;
  std::function<void(TDbgTagLogger&)> Ecrire;
  const char* Attendu;
};

class DbgLoggerCas : public ::testing::TestWithParam<CasLogger> {};

TEST_P(DbgLoggerCas, WritesTheExpectedText) {
  TDbgTagLogger logger;
  GetParam().Ecrire(logger);
  EXPECT_EQ(logger.Contenu(), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DbgLoggerCas,
    ::testing::Values(CasLogger{"NestedArrowBlocks",
                                [](TDbgTagLogger& l) {
                                  auto a = l.push("a");
                                  auto b = l.push("b");
                                  b = nullptr;
                                  a = nullptr;
                                },
                                "--> a\r\n  --> b\r\n  <-- b\r\n<-- a\r\n"},
                      CasLogger{"XmlLogAtDepthOne",
                                [](TDbgTagLogger& l) {
                                  l.IndentXML();
                                  auto n = l.push("n");
                                  l.logln("x");
                                },
                                "<node name=\"n\">\r\n  <log val=\"x\"/>\r\n</node> <!-- n -->\r\n"},
                      CasLogger{"YamlBlocksHaveNoClosingLine",
                                [](TDbgTagLogger& l) {
                                  l.IndentYAML();
                                  auto n = l.push("n");
                                  l.logln("x");
                                },
                                "n\r\n  log : x\r\n"},
                      CasLogger{"PrefixesStartEachLine",
                                [](TDbgTagLogger& l) {
                                  l.PushPrefixe("A");
                                  l.PushPrefixe("B");
                                  l.ad("x").adln().ad("y");
                                },
                                "ABx\r\nABy"},
                      CasLogger{"PoppedPrefixLeavesTheNextLine",
                                [](TDbgTagLogger& l) {
                                  l.PushPrefixe("A");
                                  l.PushPrefixe("B");
                                  l.adln();
                                  l.PopPrefixe();
                                  l.ad("z");
                                },
                                "AB\r\nAz"},
                      CasLogger{"ClosingMoreBlocksThanOpenedWritesNothing",
                                [](TDbgTagLogger& l) {
                                  l.push("a");
                                  l.pop();
                                  l.pop();
                                },
                                "--> a\r\n<-- a\r\n"},
                      CasLogger{"UntaggedObjectGoesNowhere",
                                [](TDbgTagLogger& l) {
                                  int marque = 0, autre = 0;
                                  l.Tag(&marque);
                                  l.Tag(&marque);
                                  l.Untag(&autre);
                                  EXPECT_EQ(&l.logln(&autre, "cache").ad("suite"), &TNilLogger::Instance());
                                  EXPECT_FALSE(l.push(&autre, "bloc"));
                                  l.logln(&marque, "vu");
                                  l.Untag(&marque);
                                  EXPECT_TRUE(l.isNotTagged(&marque));
                                },
                                "*** vu\r\n"},
                      CasLogger{"ValuesAndFormats",
                                [](TDbgTagLogger& l) {
                                  l.ad_(int32_t{-3}).ad_(uint32_t{4}).ad_(uint16_t{5}).ad_(true).adln(2.5);
                                  l.adfln("%s=%d", {"n", 7});
                                },
                                "-3 4 5 true 2.5\r\nn=7\r\n"}),
    [](const auto& info) { return std::string(info.param.Nom); });

TEST(StringBuffer, FlushesAPendingTextOnceAndNothingWhenEmpty) {
  std::vector<std::string> lignes;
  {
    TBufferEssai b(lignes);
    b.ad("un");
    b.ad_();
    b.ad("deux");
    b.adln();
    b.ad("reste");
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"un deux", "reste"}));
  lignes.clear();
  { TBufferEssai vide(lignes); }
  EXPECT_TRUE(lignes.empty());
}

TEST(DualStorage, MirrorSeesEveryLineAndTheMemoryKeepsIt) {
  std::vector<std::string> lignes;
  TDbgTagLogger l;
  l.ChangerMiroir(std::make_unique<TBufferEssai>(lignes));
  l.IndentXML();
  l.logln("a");
  l.Silent();
  l.logln("b");
  EXPECT_EQ(lignes, (std::vector<std::string>{"<log val=\"a\"/>"}));
  EXPECT_EQ(l.Contenu(), "<log val=\"a\"/>\r\n<log val=\"b\"/>\r\n");
  l.Clear();
  EXPECT_EQ(l.Contenu(), "");
}

TEST(StreamStorage, WritesUtf8AndClearEmptiesTheStream) {
  TMemoryStream flux;
  TMemStreamStorage s(&flux);
  s.ad("é");
  s.ad_();
  s.adln();
  EXPECT_EQ(flux.GetSize(), 5);
  s.clear();
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(DbgLogger, DumpWritesEverythingAndNeverRaises) {
  tests::DossierTemporaire d;
  TDbgTagLogger l;
  l.logln("x");
  l.Dump((d / "dump.txt").string());
  std::ifstream f(d / "dump.txt", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), "*** x\r\n");
  // A path under a regular file cannot be written.
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(l.Dump((d / "dump.txt" / "sous.txt").string()));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(DbgLogger_EchecDump), std::string::npos);
}

TEST(DebugLogger, InstalledOnceYamlAndSilent) {
  InstallerDebugLogger();
  TDebugLogger* premier = DebugLogger();
  ASSERT_NE(premier, nullptr);
  InstallerDebugLogger();
  EXPECT_EQ(DebugLogger(), premier);
  EXPECT_EQ(premier->IndentStyle(), TypeIndentStyle::indYAML);
  premier->Clear();
  {
    auto bloc = premier->push("bloc");
    premier->logln("x");
  }
  EXPECT_EQ(premier->Contenu(), "bloc\r\n  log : x\r\n");
  premier->Clear();
}

}  // namespace
}  // namespace korvo
