#include "Librairies/LibrairiesKorvo/CmdLine.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

class CmdLine : public testing::Test {
 protected:
  void TearDown() override { TCmdLine::DefinirArguments({"programme"}); }
};

TEST_F(CmdLine, ValeurDUnCommutateurEtArgumentsApresLeMarqueur) {
  TCmdLine::DefinirArguments({"/opt/zk/ZkServeur", "-Serveur", "KEY", "--", "x", "y"});
  EXPECT_EQ(TCmdLine::ParamCount(), 2);
  std::string valeur = "inchangee";
  EXPECT_TRUE(TCmdLine::ValeurParam("Serveur", valeur));
  EXPECT_EQ(valeur, "KEY");
  EXPECT_EQ(TCmdLine::ParamsDbg(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(TCmdLine::ParamStr(0), "/opt/zk/ZkServeur");
  EXPECT_EQ(TCmdLine::ParamStr(2), "KEY");
  EXPECT_EQ(TCmdLine::ParamStr(3), "") << "the marker and what follows are not ordinary arguments";
  EXPECT_EQ(TCmdLine::ParamStr(4), "");
  EXPECT_EQ(TCmdLine::ParamStr(-1), "");
  valeur = "inchangee";
  EXPECT_FALSE(TCmdLine::ValeurParam("x", valeur)) << "arguments after -- are invisible to switches";
  EXPECT_EQ(valeur, "inchangee");
}

TEST_F(CmdLine, PrefixesEtCasse) {
  struct TCas {
    std::vector<std::string> Arguments;
    const char* Commutateur;
    bool Trouve;
    const char* Valeur;
  };
  const TCas cas[] = {
      {{"p", "/Serveur", "KEY"}, "Serveur", true, "KEY"},
      {{"p", "-serveur", "KEY"}, "Serveur", false, ""},
      {{"p", "/SERVEUR", "KEY"}, "Serveur", false, ""},
      {{"p", "--Serveur", "KEY"}, "Serveur", false, ""},
      {{"p", "KEY", "-Serveur"}, "Serveur", true, ""},  // last ordinary argument: empty value
      {{"p", "-Serveur", "--", "KEY"}, "Serveur", true, ""},
      {{"p", "-A", "1", "-A", "2"}, "A", true, "1"},  // first occurrence
      {{"p"}, "Serveur", false, ""},
  };
  for (const TCas& c : cas) {
    TCmdLine::DefinirArguments(c.Arguments);
    std::string valeur;
    EXPECT_EQ(TCmdLine::ValeurParam(c.Commutateur, valeur), c.Trouve) << c.Arguments[1 % c.Arguments.size()];
    EXPECT_EQ(valeur, c.Valeur);
  }
  TCmdLine::DefinirArguments({"p", "-Serveur"});
  EXPECT_TRUE(TCmdLine::IemeParametreEst(1, "Serveur"));
  EXPECT_FALSE(TCmdLine::IemeParametreEst(1, "serveur"));
  EXPECT_TRUE(TCmdLine::ParamsDbg().empty());
}

}  // namespace
}  // namespace korvo
