// Messages to send: the text form of a recipient's list, the filing by key (same text once, handed out once in the
// order of the contexts), the "MESSAGES" element of the parameters, and stored entries that cannot be read dropped
// alone with a journal line.

#include <gtest/gtest.h>

#include <string>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "serveur/ListeMessagesAEnvoyer.h"
#include "serveur/MessageAEnvoyer.h"

namespace korvo::tests {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

TRef<IResultat> EchecSauvegarde(const std::string& base) { return CreerRef<TMessageEchecSauvegarde>(base); }
TRef<IResultat> EchecArchivage(const std::string& base) { return CreerRef<TMessageEchecArchivage>(base); }

std::vector<std::string> Textes(const TListeMessagesParDestinataire* liste) {
  std::vector<std::string> textes;
  if (liste)
    for (const auto& m : liste->Messages()) textes.push_back(m->GetTexte());
  return textes;
}

TEST(MessagesAEnvoyer, FailureTexts) {
  EXPECT_EQ(EchecSauvegarde("x.zek")->GetTexte(), "Echec de la sauvegarde de x.zek");
  EXPECT_EQ(EchecArchivage("x.zek")->GetTexte(), "Echec de l'archivage du x.zek");
  TRef<TMessageMiseAJourClientSpecifique> maj(CreerRef<TMessageMiseAJourClientSpecifique>());
  maj->FApplication = "Taviron Client";
  maj->FPoste = "poste-12";
  maj->FVersionClient = "1.2";
  maj->FVersionServeur = "1.3";
  maj->FDateConnexion = EncoderDateHeure(2026, 3, 4, 9, 5, 0, 0);
  EXPECT_EQ(maj->GetTexte(),
            "Le Taviron Client installé sur poste-12 s'est connecté le 04/03/2026 à 09:05 au serveur.\r\nSa version "
            "(1.2) était antérieure à celle du serveur (1.3), nous vous conseillons de procéder à sa mise à jour.");
}

TEST(MessagesAEnvoyer, TextFormHasTheMarkAndASeparatorAfterEveryValue) {
  TListeMessagesParDestinataire liste;
  InitialiserListeMessagesParDestinataire();
  liste.Ajouter(EchecSauvegarde("x.zek"));
  TRef<TMessageMiseAJourClientSurDisqueDistant> maj(CreerRef<TMessageMiseAJourClientSurDisqueDistant>());
  maj->FApplication = " Taviron ";
  maj->FPoste = "";
  maj->FVersionServeur = "2.0";
  maj->FDateConnexion = EncoderDateHeure(2026, 1, 2, 3, 4, 5, 0);
  liste.Ajouter(maj);
  const std::string texte = liste.VersTexte();
  ASSERT_TRUE(texte.starts_with(kBom));
  EXPECT_EQ(texte.substr(kBom.size(), 40).substr(0, 33), "\\|TLISTEMESSAGESPARDESTINATAIRE|2");
  // Every value ends with the separator, the empty machine included.
  EXPECT_TRUE(texte.ends_with("|"));
  EXPECT_NE(texte.find("|x.zek|"), std::string::npos);
  EXPECT_NE(texte.find("| Taviron ||2.0||2026-01-02T03:04:05|"), std::string::npos) << texte;

  TListeMessagesParDestinataire relue;
  relue.DepuisTexte(texte);
  ASSERT_EQ(relue.Messages().size(), 2u);
  EXPECT_EQ(relue.Messages()[0]->GetTexte(), "Echec de la sauvegarde de x.zek");
  EXPECT_EQ(relue.Messages()[1]->GetTexte(), maj->GetTexte());
  EXPECT_EQ(relue.VersTexte(), texte);
}

// A value holding separators or escape characters is read back exactly; a text written before escaping existed
// (no escape mark) is read as it stands, its backslashes included.
TEST(MessagesAEnvoyer, SeparatorsInsideAValueAreReadBackExactly) {
  InitialiserListeMessagesParDestinataire();
  TListeMessagesParDestinataire liste;
  for (const char* info : {"a|b", "|", "C:\\bases\\", "\\|", "fin\\", ""}) liste.Ajouter(EchecSauvegarde(info));
  TListeMessagesParDestinataire relue;
  relue.DepuisTexte(liste.VersTexte());
  EXPECT_EQ(Textes(&relue), Textes(&liste));
  EXPECT_EQ(relue.VersTexte(), liste.VersTexte());

  // The same form without the escape mark, as written before.
  TListeMessagesParDestinataire modele;
  modele.Ajouter(EchecSauvegarde("@"));
  std::string ancien = modele.VersTexte();
  ancien.erase(kBom.size(), 2);
  ancien.replace(ancien.find('@'), 1, "C:\\bases\\");
  TListeMessagesParDestinataire ancienne;
  ancienne.DepuisTexte(ancien);
  EXPECT_EQ(Textes(&ancienne), std::vector<std::string>{"Echec de la sauvegarde de C:\\bases\\"});
}

TEST(MessagesAEnvoyer, UnreadableTextsAreRefused) {
  InitialiserListeMessagesParDestinataire();
  TListeMessagesParDestinataire liste;
  liste.Ajouter(EchecSauvegarde("x.zek"));
  const std::string bon = liste.VersTexte();
  for (const std::string& texte :
       {std::string(), std::string(kBom), bon.substr(0, bon.size() - 1),
        std::string(kBom) + "TLISTEMESSAGESPARDESTINATAIRE|999999|",
        std::string(kBom) + "TLISTEMESSAGESPARDESTINATAIRE|-1|",
        std::string(kBom) + "TLISTEMESSAGESPARDESTINATAIRE|1|TINCONNUE|", std::string(kBom) + "TRESULTAT|0|"}) {
    TListeMessagesParDestinataire cible;
    cible.Ajouter(EchecArchivage("y.zek"));
    EXPECT_ANY_THROW(cible.DepuisTexte(texte)) << texte;
    EXPECT_EQ(Textes(&cible), std::vector<std::string>{"Echec de l'archivage du y.zek"}) << texte;
  }
}

struct TDocumentMessages {
  std::unique_ptr<TDocumentXml> Document{TDocumentXml::Charger("<ROOT/>")};
  TNoeudXml Racine() { return Document->Racine(); }
};

TEST(MessagesAEnvoyer, SameTextOnceThenHandedOutOnceInContextOrder) {
  TDocumentMessages d;
  TListeMessagesAEnvoyer messages;
  messages.InitialiserPersistance(d.Racine());
  const std::string spr = TListeMessagesAEnvoyer::Destinataire(0, 0x65);
  EXPECT_EQ(spr, "00_00000065");
  messages.AjouterMessage("x.zek", spr, EchecSauvegarde("x.zek"));
  messages.AjouterMessage("x.zek", spr, EchecSauvegarde("x.zek"));
  messages.AjouterMessage("y.zek", spr, EchecArchivage("y.zek"));
  messages.AjouterMessage("x.zek", TListeMessagesAEnvoyer::Destinataire(1, 7), EchecSauvegarde("x.zek"));
  EXPECT_EQ(SelectionnerNoeuds(d.Racine(), "MESSAGES/MESSAGE").size(), 3u);
  EXPECT_EQ(LireValeurNoeud(d.Racine(), "MESSAGES/MESSAGE[1]/CLE/text()"), "x.zek|00_00000065");

  auto lus = messages.GetMessages({"y.zek", "z.zek", "x.zek"}, spr);
  EXPECT_EQ(Textes(lus.get()),
            (std::vector<std::string>{"Echec de l'archivage du y.zek", "Echec de la sauvegarde de x.zek"}));
  EXPECT_EQ(messages.GetMessages({"y.zek", "x.zek"}, spr), nullptr);
  EXPECT_EQ(SelectionnerNoeuds(d.Racine(), "MESSAGES/MESSAGE").size(), 1u);

  // The last one handed out leaves no "MESSAGES" element.
  EXPECT_NE(messages.GetMessages({"x.zek"}, TListeMessagesAEnvoyer::Destinataire(1, 7)), nullptr);
  EXPECT_FALSE(NoeudExiste(d.Racine(), "MESSAGES"));
}

TEST(MessagesAEnvoyer, StoredMessagesAreReadBack) {
  TDocumentMessages d;
  {
    TListeMessagesAEnvoyer messages;
    messages.InitialiserPersistance(d.Racine());
    messages.AjouterMessage("x.zek", "00_00000065", EchecSauvegarde("x.zek"));
  }
  auto copie = TDocumentXml::Charger(d.Document->Xml());
  TListeMessagesAEnvoyer relus;
  relus.InitialiserPersistance(copie->Racine());
  EXPECT_EQ(Textes(relus.GetMessages({"x.zek"}, "00_00000065").get()),
            std::vector<std::string>{"Echec de la sauvegarde de x.zek"});
}

TEST(MessagesAEnvoyer, BadStoredEntriesAreDroppedAloneAndJournalled) {
  InitialiserListeMessagesParDestinataire();
  TListeMessagesParDestinataire bonne;
  bonne.Ajouter(EchecSauvegarde("x.zek"));
  const std::string texte = bonne.VersTexte();
  TDocumentMessages d;
  TNoeudXml racine = d.Racine();
  TNoeudXml liste = AjouterNoeudTexte(racine, "MESSAGES", "");
  auto entree = [&](const char* cle, const std::string* contenu) {
    TNoeudXml m = AjouterNoeudTexte(liste, "MESSAGE", "");
    if (cle) AjouterNoeudTexte(m, "CLE", cle);
    if (contenu) AjouterNoeudTexte(m, "LISTE", *contenu);
  };
  const std::string illisible = std::string(kBom) + "TLISTEMESSAGESPARDESTINATAIRE|1|TINCONNUE|";
  entree(nullptr, &texte);           // no key: skipped silently
  entree("", &texte);                // empty key
  entree("a|00_00000001", nullptr);  // no list
  entree("b|00_00000001", &illisible);
  entree("c|00_00000001", &texte);
  entree("c|00_00000001", &texte);  // twice: the first kept
  TJournalCapture capture;
  TListeMessagesAEnvoyer messages;
  messages.InitialiserPersistance(racine);
  EXPECT_EQ(messages.NombreCles(), 1u);
  std::string journal;
  for (const auto& e : capture.journaux->Evenements) journal += e.Information + " " + e.Detail + "\n";
  EXPECT_NE(journal.find("Clé non renseignée"), std::string::npos) << journal;
  EXPECT_NE(journal.find("Noeud manquant :LISTE"), std::string::npos) << journal;
  EXPECT_NE(journal.find("Double désérialisation des messages d'une même clé"), std::string::npos) << journal;
  EXPECT_EQ(capture.journaux->Evenements.size(), 4u) << journal;
  EXPECT_EQ(Textes(messages.GetMessages({"c"}, "00_00000001").get()),
            std::vector<std::string>{"Echec de la sauvegarde de x.zek"});
}

}  // namespace
}  // namespace korvo::tests
