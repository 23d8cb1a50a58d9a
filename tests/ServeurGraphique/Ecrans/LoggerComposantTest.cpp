// The debug logger's mirrors that need the display: the memo receives each line at its end, the message box each
// line titled "Debug log".
#include <gtest/gtest.h>

#include <QtWidgets/QPlainTextEdit>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ServeurGraphique/Ecrans/LoggerComposant.h"

namespace korvo {
namespace {

class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagesEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& m, const std::string& t, uint8_t genre, TypeBoutonsMessage, TObjet*,
                          bool, bool) override {
    Messages.push_back(t + "|" + m + "|" + std::to_string(genre));
    return mrOk;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return 0;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages;
};

class LoggerComposant : public essai::TEssaiQt {};

TEST_F(LoggerComposant, MemoGetsEachLineAndTheLogKeepsEverything) {
  QPlainTextEdit memo;
  TDbgTagLogger logger;
  ToMemo(logger, &memo);
  logger.logln("un");
  auto bloc = logger.push("b");
  bloc = nullptr;
  EXPECT_EQ(memo.toPlainText().toStdString(), "*** un\n--> b\n<-- b");
  {
    // A memo gone: the lines are dropped, the log keeps them.
    auto autre = std::make_unique<QPlainTextEdit>();
    ToMemo(logger, autre.get());
    autre.reset();
    logger.logln("deux");
  }
  EXPECT_EQ(logger.Contenu(), "*** un\r\n--> b\r\n<-- b\r\n*** deux\r\n");
}

TEST_F(LoggerComposant, DialogShowsEachLine) {
  auto messages = CreerRef<TMessagesEssai>();
  TRef<IPileGestionMessageSimple> pile(CreerRef<TPileGestionMessageSimple>(messages.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
  {
    TDbgTagLogger logger;
    ToDialog(logger);
    logger.logln("x");
    logger.log("en attente");
    logger.Silent();  // the pending text is flushed once when the mirror goes
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  EXPECT_EQ(messages->Messages, (std::vector<std::string>{"Debug log|*** x|0", "Debug log|*** en attente|0"}));
}

}  // namespace
}  // namespace korvo
