// The served planning base: the versions it opens (too old, too new, older for an administrator only), the booking
// question of bases below 9.0.0, and the external files copied by a save-as.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "MessagesSimplesEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "bases/moteur/ListeNetFormatterClass.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseClientServeurZK.h"

namespace korvo::tests {
namespace {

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
    texte = TexteResultat(erreurs);
    return r;
  }

  TRef<TInformationApplication> information{CreerRef<TInformationApplication>(VersionZK({11, 0, 4, 0}), "Zekora")};
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseClientServeurZK net{xi.get(), std::nullopt, VersionZK({11, 0, 4, 0})};
  TDroitEssai droit;
  DossierTemporaire dossier;
};

TEST_F(BaseClientServeurZK, VersionsOuvertes) {
  std::string texte;
  EXPECT_EQ(Controler(VersionZK({7, 5, 0, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("Zekora 11.0 ne permet pas de relire les bases enregistrées avec la version Zekora 7.5. Vous "
                       "devez d'abord télécharger Zekora 8.0 puis ouvrir et enregistrer votre base."),
            std::string::npos)
      << texte;
  EXPECT_EQ(Controler(VersionZK({11, 0, 5, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("Lecture de base ultérieure impossible"), std::string::npos) << texte;
  EXPECT_EQ(Controler(VersionZK({11, 0, 4, 2}), texte), kLectureAcceptee);
  EXPECT_EQ(texte, "");
  // An older base is converted: by an administrator in modification only.
  droit.Administrateur = false;
  EXPECT_EQ(Controler(VersionZK({11, 0, 2, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("Après une mise à jour, seul un administrateur en modification peut convertir une base."),
            std::string::npos)
      << texte;
  EXPECT_EQ(Controler(VersionZK({8, 0, 0, 0}), texte), kLectureRefusee);
  EXPECT_NE(texte.find("seul un administrateur en modification"), std::string::npos) << texte;
  droit.Administrateur = true;
  // (by a base prepared for that version's layouts)
  std::unique_ptr<TBaseXiZK> autre(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseClientServeurZK pourAncienne{autre.get(), VersionZK({11, 0, 2, 0}), VersionZK({11, 0, 4, 0})};
  pourAncienne.SetDroitConversion(&droit);
  TRef<IResultat> refus;
  EXPECT_EQ(pourAncienne.ControlerVersionFichier(kVersionLue, refus, VersionZK({11, 0, 2, 0}),
                                                 ClasseSupFormatterZekMonoFichier()),
            kLectureAcceptee)
      << TexteResultat(refus);
  // Another format class, or no class found, is not this base's to decide.
  TRef<IResultat> erreurs;
  EXPECT_EQ(net.ControlerVersionFichier(kFichierAbsent, erreurs, VersionZK({11, 0, 4, 0}), nullptr), kLectureSansAvis);
}

TEST_F(BaseClientServeurZK, QuestionDesReservationsAvant900) {
  TPileMessagesEssai pile;
  TRef<TMessagesSimplesEssai> messages = pile.Messages;
  net.Dictionnaire().AjouterConvertisseur(
      std::string(kConvertisseurDemandeReservationAvant900),
      static_cast<IConvertisseurDemandeReservationAvant900*>(Creer<TConvertisseurReservationsEssai>().release()));
  TRef<IResultat> erreurs;
  net.SetVersionLue(VersionZK({9, 0, 0, 0}));
  net.ApresLecture(erreurs);
  EXPECT_TRUE(messages->Messages.empty());  // 9.0.0: nothing to ask
  net.SetVersionLue(VersionZK({8, 5, 0, 0}));
  messages->Reponses = {mrYes, mrNo};
  net.ApresLecture(erreurs);
  ASSERT_EQ(messages->Messages.size(), 1u);
  EXPECT_EQ(messages->Titres[0] + " : " + messages->Messages[0], "Conversion d'une base : 3 demandes à convertir");
  try {
    net.ApresLecture(erreurs);
    ADD_FAILURE() << "No did not abandon";
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.Code(), TypeCodeAbandonLecture::ResterSilencieux);
  }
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

// The wait window of the copy: its caption, maximum and positions; it may fail at a given step.
class TFenetreCopieEssai : public TProgressionSansAffichage {
 public:
  void Progresser(uint32_t nombre) override {
    TProgressionSansAffichage::Progresser(nombre);
    Positions.push_back(GetValeur());
    if (GetValeur() == PanneAuPas) throw std::runtime_error("panne");
  }
  void Masquer() override {
    TProgressionSansAffichage::Masquer();
    ++Terminees;
  }
  std::vector<uint32_t> Positions;
  uint32_t PanneAuPas = 0;
  int32_t Terminees = 0;
};

// A save-as to another folder shows the copy of the external files in a wait window: as many steps as files, sub-
// folders included, one after each file, up to its maximum; the window is ended. A window failing half-way ends the
// copy: the target's folder is left as it was, nothing temporary stays, and the save-as reports it.
TEST_F(BaseClientServeurZK, CopieDesFichiersExternesAvecProgression) {
  namespace fs = std::filesystem;
  const fs::path un = dossier / "un" / "Lycee.zek";
  const fs::path externes = un.parent_path() / "Lycee";
  fs::create_directories(externes / "docs" / "bulletins");
  for (const fs::path f : {"a.pdf", "docs/b.pdf", "docs/c.odt", "docs/bulletins/d.pdf", "docs/bulletins/e.pdf"})
    std::ofstream(externes / f) << f.string();
  ASSERT_TRUE(SansErreur(net.Creer(un.string())));
  for (const uint32_t panne : {0u, 3u}) {
    const fs::path cible = dossier / (panne ? "panne" : "deux") / "Lycee.zek";
    fs::create_directories(cible.parent_path() / "Lycee");
    std::ofstream(cible.parent_path() / "Lycee" / "ancien.txt") << "X";
    TRef<TFenetreCopieEssai> fenetre(CreerRef<TFenetreCopieEssai>());
    fenetre->PanneAuPas = panne;
    const TRef<IInstanciateurProgression> precedente = DefinirInstanciateurProgression(TRef<IInstanciateurProgression>(
        CreerRef<TInstanciateurProgressionFonction>([&](const std::string& ACaption, TypeOptionsProgression) {
          fenetre->SetTitre(ACaption);
          return TRef<IProgression>(fenetre.get());
        }).get()));
    const TRef<IResultat> erreurs = net.EnregistrerSous(cible.string());
    DefinirInstanciateurProgression(precedente);
    EXPECT_EQ(fenetre->Titre(), "Copie des fichiers externes");
    EXPECT_EQ(fenetre->GetValeurMax(), 5u);
    EXPECT_EQ(fenetre->Terminees, 1);
    EXPECT_FALSE(fenetre->EstAffiche());
    EXPECT_FALSE(fs::exists(cible.parent_path() / "Lycee.copie~"));
    if (panne) {
      EXPECT_EQ(fenetre->Positions, (std::vector<uint32_t>{1, 2, 3}));
      EXPECT_NE(TexteResultat(erreurs).find("panne"), std::string::npos) << TexteResultat(erreurs);
      EXPECT_TRUE(fs::exists(cible.parent_path() / "Lycee" / "ancien.txt"));
      EXPECT_FALSE(fs::exists(cible.parent_path() / "Lycee" / "a.pdf"));
      continue;
    }
    EXPECT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    EXPECT_EQ(fenetre->Positions, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(fs::exists(cible.parent_path() / "Lycee" / "ancien.txt"));
    std::ifstream copie(cible.parent_path() / "Lycee" / "docs" / "bulletins" / "d.pdf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copie), {}), "docs/bulletins/d.pdf");
    // The next save-as starts from the base's new place: back to the first folder, whose files are replaced.
    ASSERT_TRUE(SansErreur(net.EnregistrerSous(un.string())));
  }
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
