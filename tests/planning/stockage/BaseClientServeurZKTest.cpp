// The served planning base: the versions it opens (too old, too new, older for an administrator only), the booking
// question of bases below 9.0.0, and the external files copied by a save-as.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ResultatsEssai.h"
#include "bases/ListeNetFormatterClass.h"
#include "bases/NetDatabaseFormatter.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseClientServeurZK.h"

namespace korvo::tests {
namespace {

TypeVersion V(std::vector<uint8_t> n) { return TypeVersion::Create(std::move(n), "ZEKORA"); }

std::string Texte(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + Texte(e);
  return t;
}

class TDroitEssai : public TObjetInterfacable, public virtual IDroitConversionBase {
  KORVO_CLASSE(TDroitEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDroitConversionBase)
 public:
  TDroitEssai() : TObjetInterfacable(false) {}
  bool EstAdministrateurEnModification() override { return Administrateur; }
  bool Administrateur = false;
};

class TConvertisseurReservationsEssai : public TObjetInterfacable,
                                        public virtual IConvertisseurDemandeReservationAvant900 {
  KORVO_CLASSE(TConvertisseurReservationsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurDemandeReservationAvant900)
 public:
  TConvertisseurReservationsEssai() : TObjetInterfacable(true) {}
  bool AvecRaisons() override { return true; }
  std::string Rapport() override { return "3 demandes à convertir"; }
};

class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagesEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t, TypeBoutonsMessage,
                          TObjet*, bool, bool) override {
    Messages.push_back(titre + " : " + message);
    return Reponse;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return 0;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages;
  int32_t Reponse = mrYes;
};

class BaseClientServeurZK : public ::testing::Test {
 protected:
  BaseClientServeurZK() {
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(information.get()));
    net.SetDroitConversion(&droit);
  }
  ~BaseClientServeurZK() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  int32_t Controler(const TypeVersion& version, std::string& texte) {
    TRef<IResultat> erreurs;
    const int32_t r = net.ControlerVersionFichier(kVersionLue, erreurs, version, ClasseSupFormatterZekMonoFichier());
    texte = Texte(erreurs);
    return r;
  }

  TRef<TInformationApplication> information{Creer<TInformationApplication>(V({11, 0, 4, 0}), "Zekora")};
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseClientServeurZK net{xi.get(), std::nullopt, V({11, 0, 4, 0})};
  TDroitEssai droit;
  DossierTemporaire dossier;
};

TEST_F(BaseClientServeurZK, VersionsOuvertes) {
  std::string texte;
  EXPECT_EQ(Controler(V({7, 5, 0, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("Zekora 11.0 ne permet pas de relire les bases enregistrées avec la version Zekora 7.5. Vous "
                       "devez d'abord télécharger Zekora 8.0 puis ouvrir et enregistrer votre base."),
            std::string::npos)
      << texte;
  EXPECT_EQ(Controler(V({11, 0, 5, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("Lecture de base ultérieure impossible"), std::string::npos) << texte;
  EXPECT_EQ(Controler(V({11, 0, 4, 2}), texte), kLectureAcceptee);
  EXPECT_EQ(texte, "");
  // An older base is converted: by an administrator in modification only.
  droit.Administrateur = false;
  EXPECT_EQ(Controler(V({11, 0, 2, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("Après une mise à jour, seul un administrateur en modification peut convertir une base."),
            std::string::npos)
      << texte;
  EXPECT_EQ(Controler(V({8, 0, 0, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("seul un administrateur en modification"), std::string::npos) << texte;
  droit.Administrateur = true;
  // (by a base prepared for that version's layouts)
  std::unique_ptr<TBaseXiZK> autre(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseClientServeurZK pourAncienne{autre.get(), V({11, 0, 2, 0}), V({11, 0, 4, 0})};
  pourAncienne.SetDroitConversion(&droit);
  TRef<IResultat> refus;
  EXPECT_EQ(
      pourAncienne.ControlerVersionFichier(kVersionLue, refus, V({11, 0, 2, 0}), ClasseSupFormatterZekMonoFichier()),
      kLectureAcceptee)
      << Texte(refus);
  // Another format class, or no class found, is not this base's to decide.
  TRef<IResultat> erreurs;
  EXPECT_EQ(net.ControlerVersionFichier(kFichierAbsent, erreurs, V({11, 0, 4, 0}), nullptr), kLectureSansAvis);
}

TEST_F(BaseClientServeurZK, QuestionDesReservationsAvant900) {
  TRef<TMessagesEssai> messages = CreerRef<TMessagesEssai>();
  TRef<TPileGestionMessageSimple> pile(
      Creer<TPileGestionMessageSimple>(static_cast<IGestionMessageSimple*>(messages.get())));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     static_cast<IPileGestionMessageSimple*>(pile.get()));
  net.Dictionnaire().AjouterConvertisseur(
      std::string(kConvertisseurDemandeReservationAvant900),
      static_cast<IConvertisseurDemandeReservationAvant900*>(Creer<TConvertisseurReservationsEssai>()));
  TRef<IResultat> erreurs;
  net.SetVersionLue(V({9, 0, 0, 0}));
  net.ApresLecture(erreurs);
  EXPECT_TRUE(messages->Messages.empty());  // 9.0.0: nothing to ask
  net.SetVersionLue(V({8, 5, 0, 0}));
  messages->Reponse = mrYes;
  net.ApresLecture(erreurs);
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Messages[0], "Conversion d'une base : 3 demandes à convertir");
  messages->Reponse = mrNo;
  try {
    net.ApresLecture(erreurs);
    ADD_FAILURE() << "No did not abandon";
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.Code(), TypeCodeAbandonLecture::ResterSilencieux);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

TEST_F(BaseClientServeurZK, EnregistrerSousCopieLesFichiersExternes) {
  namespace fs = std::filesystem;
  const fs::path un = dossier / "un" / "Lycee.zek";
  fs::create_directories(un.parent_path() / "Lycee" / "docs");
  std::ofstream(un.parent_path() / "Lycee" / "docs" / "a.pdf") << "A";
  ASSERT_TRUE(SansErreur(net.Creer(un.string())));
  // Another folder: the external files follow; the target's old folder is replaced whole.
  const fs::path deux = dossier / "deux" / "Lycee.zek";
  fs::create_directories(deux.parent_path() / "Lycee");
  std::ofstream(deux.parent_path() / "Lycee" / "ancien.txt") << "X";
  EXPECT_TRUE(SansErreur(net.EnregistrerSous(deux.string())));
  EXPECT_TRUE(fs::exists(deux.parent_path() / "Lycee" / "docs" / "a.pdf"));
  EXPECT_FALSE(fs::exists(deux.parent_path() / "Lycee" / "ancien.txt"));
  EXPECT_FALSE(fs::exists(deux.parent_path() / "Lycee.copie~"));
  // The same name: nothing copied.
  std::ofstream(deux.parent_path() / "Lycee" / "nouveau.txt") << "N";
  EXPECT_TRUE(SansErreur(net.EnregistrerSous(deux.string())));
  EXPECT_TRUE(fs::exists(deux.parent_path() / "Lycee" / "nouveau.txt"));
}

// A copy that cannot complete leaves the target folder as it was.
TEST_F(BaseClientServeurZK, CopieIncompleteLaisseLaCibleIntacte) {
  namespace fs = std::filesystem;
  const fs::path cible = dossier / "cible";
  fs::create_directories(cible);
  std::ofstream(cible / "garde.txt") << "G";
  EXPECT_FALSE(CopierRepertoireSur((dossier / "absent").string(), cible.string()));
  EXPECT_TRUE(fs::exists(cible / "garde.txt"));
  EXPECT_FALSE(fs::exists(dossier / "cible.copie~"));
}

}  // namespace
}  // namespace korvo::tests
