// Internal messaging: the broadcast command's bytes, the message object read back and its command refusing another
// class, the texts shown for each kind (deadline "h:nn"), the display through the message stack or the journal when
// headless (text cut to 4 KiB), and a broadcast with no interlocutor doing nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "MessagesSimplesEssai.h"
#include "OctetsOrdres.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/MessagerieInterne.h"

namespace korvo::tests {
namespace {

// The bytes of one string as the binary formatter writes it.
std::vector<uint8_t> Chaine(const std::string& s) {
  TMemoryStream flux;
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->EcrireString(s);
  const auto octets = flux.Bytes();
  return {octets.begin(), octets.end()};
}

void Ajouter(std::vector<uint8_t>& v, const std::vector<uint8_t>& w) { v.insert(v.end(), w.begin(), w.end()); }
template <class T>
void AjouterBrut(std::vector<uint8_t>& v, T valeur) {
  uint8_t o[sizeof(T)];
  std::memcpy(o, &valeur, sizeof(T));
  v.insert(v.end(), o, o + sizeof(T));
}

TEST(MessagerieInterne, BroadcastCommandBytesAndReadBack) {
  InitialiserMessagerieInterne();
  TCommandeEnvoiMessage commande(nullptr, 15, "Coupure à 12h", {3, 0x01020304u, "Dupont"}, GMI_PerteControleur);
  commande.FGenreEmetteur = 2;
  commande.FIdentEmetteur = 0xA0B0C0D0u;
  commande.FHeureEnvoi = EncoderDateHeure(2026, 12, 14, 10, 50, 0, 0);
  const std::vector<uint8_t> octets = OctetsRequete(commande);

  // The tail after the common part, byte for byte.
  std::vector<uint8_t> attendu;
  attendu.push_back(GMI_PerteControleur);
  attendu.push_back(2);
  AjouterBrut<uint32_t>(attendu, 0xA0B0C0D0u);
  Ajouter(attendu, Chaine(""));
  attendu.push_back(3);
  AjouterBrut<uint32_t>(attendu, 0x01020304u);
  Ajouter(attendu, Chaine("Dupont"));
  AjouterBrut<double>(attendu, commande.FHeureEnvoi.Valeur());
  Ajouter(attendu, Chaine("Coupure à 12h"));
  AjouterBrut<uint32_t>(attendu, 15);
  ASSERT_GE(octets.size(), attendu.size());
  EXPECT_EQ(std::vector<uint8_t>(octets.end() - static_cast<std::ptrdiff_t>(attendu.size()), octets.end()), attendu);

  TProprio<TCommandeEnvoiMessage> lue = RelireRequete<TCommandeEnvoiMessage>(octets);
  ASSERT_TRUE(lue);
  EXPECT_EQ(lue->FGenre, GMI_PerteControleur);
  EXPECT_EQ(lue->FGenreEmetteur, 2);
  EXPECT_EQ(lue->FIdentEmetteur, 0xA0B0C0D0u);
  EXPECT_EQ(lue->FUtilisateur, (TypeUtilisateurEtendu{3, 0x01020304u, "Dupont"}));
  EXPECT_EQ(lue->FHeureEnvoi, commande.FHeureEnvoi);
  EXPECT_EQ(lue->FTexte, "Coupure à 12h");
  EXPECT_EQ(lue->FDonnee, 15u);
  // Cut anywhere, the command does not read.
  for (size_t n : {octets.size() - 1, octets.size() - 5, octets.size() / 2})
    EXPECT_ANY_THROW(RelireRequete<TCommandeEnvoiMessage>(std::vector<uint8_t>(octets.begin(), octets.begin() + n)));
}

TEST(MessagerieInterne, MessageCommandCarriesEveryFieldAndRefusesAnotherClass) {
  InitialiserMessagerieInterne();
  TMessageInterne message("Titre", "Texte");
  message.FIndicateur1 = 7;
  message.FIndicateur2 = 9;
  message.FComplement1 = "c1";
  message.FComplement2 = "c2";
  TCommandeEnvoyerMessage commande(nullptr, message);
  std::vector<uint8_t> octets = OctetsRequete(commande);
  TProprio<TCommandeEnvoyerMessage> lue = RelireRequete<TCommandeEnvoyerMessage>(octets);
  ASSERT_TRUE(lue && lue->Message());
  EXPECT_EQ(lue->Message()->FTitre, "Titre");
  EXPECT_EQ(lue->Message()->FTexte, "Texte");
  EXPECT_EQ(lue->Message()->FIndicateur1, 7);
  EXPECT_EQ(lue->Message()->FIndicateur2, 9);
  EXPECT_EQ(lue->Message()->FComplement1, "c1");
  EXPECT_EQ(lue->Message()->FComplement2, "c2");

  // Another registered class in place of the message.
  const std::vector<uint8_t> nom = Chaine("TMESSAGEINTERNE");
  auto it = std::search(octets.begin(), octets.end(), nom.begin(), nom.end());
  ASSERT_NE(it, octets.end());
  octets.erase(it, octets.end());
  TMemoryStream flux;
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  TRef<TResultat> autre(CreerRef<TResultat>());
  f->EcrireObjet(autre.get(), TFSModeRequete::Format());
  const auto suite = flux.Bytes();
  octets.insert(octets.end(), suite.begin(), suite.end());
  EXPECT_ANY_THROW(RelireRequete<TCommandeEnvoyerMessage>(octets));
}

struct TCasTexte {
  uint8_t Genre;
  int32_t Heure, Minute;
  uint32_t Donnee;
  const char* Attendu;
};

TEST(MessagerieInterne, TextOfEachKind) {
  const TCasTexte cas[] = {
      {GMI_Texte, 8, 0, 0, "Bonjour"},
      {GMI_PerteControleur, 10, 50, 15,
       "Le serveur a perdu la connexion avec le contrôleur. S'il ne réussit pas à rétablir la communication d'ici "
       "15 min (c'est-à-dire à 11:05) la mise en service s'arrêtera."},
      {GMI_PerteControleur, 23, 30, 75,
       "Le serveur a perdu la connexion avec le contrôleur. S'il ne réussit pas à rétablir la communication d'ici "
       "75 min (c'est-à-dire à 0:45) la mise en service s'arrêtera."},
      {GMI_ControleurRetabli, 9, 0, 0, "La connexion avec le contrôleur a été rétablie."},
      {7, 9, 0, 0, ""},
  };
  for (const TCasTexte& c : cas)
    EXPECT_EQ(
        TexteMessageDiffuse(c.Genre, c.Donnee, "Bonjour", EncoderDateHeure(2026, 12, 14, c.Heure, c.Minute, 0, 0)),
        c.Attendu);
}

TEST(MessagerieInterne, ShownThroughTheStackOrJournalledWhenHeadless) {
  TRef<TMessagerieInterne> messagerie(CreerRef<TMessagerieInterne>());
  {
    TPileMessagesEssai pile;
    messagerie->AfficherMessage(GMI_ControleurRetabli, 0, 0, 0, "", Maintenant(), {});
    TRef<TServiceMessagerieInterne> service(CreerRef<TServiceMessagerieInterne>());
    service->AfficherMessage(TMessageInterne("", "Sans titre"));
    EXPECT_EQ(pile.Messages->Messages,
              (std::vector<std::string>{"La connexion avec le contrôleur a été rétablie.", "Sans titre"}));
    EXPECT_EQ(pile.Messages->Titres, (std::vector<std::string>{"Message du serveur", ""}));
  }
  TJournalCapture capture;
  messagerie->AfficherMessage(GMI_Texte, 0, 0, 0, std::string(10000, 'x'), Maintenant(), {});
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  const TEvenementJournal& e = capture.journaux->Evenements[0];
  EXPECT_EQ(e.Information.find("Message du serveur"), 0u) << e.Information;
  EXPECT_LE(e.Detail.size(), kTailleMaxTexteJournalMessage + 3);
  EXPECT_EQ(e.Detail.substr(0, 100), std::string(100, 'x'));
}

TEST(MessagerieInterne, BroadcastWithoutClientsDoesNothing) {
  TPileMessagesEssai pile;
  TRef<TMessagerieInterne> messagerie(CreerRef<TMessagerieInterne>());
  messagerie->EnvoyerMessage(GMI_Texte, {}, 0, "personne");
  TRef<TServiceMessagerieInterne> service(CreerRef<TServiceMessagerieInterne>());
  service->EnvoyerMessage(TMessageInterne("t", "personne"), 42);
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

}  // namespace
}  // namespace korvo::tests
