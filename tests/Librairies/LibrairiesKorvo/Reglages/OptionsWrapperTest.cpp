#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/FonctionnaliteZK.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"

namespace korvo {
namespace {

enum class TCouleur : uint8_t { Rouge = 1, Vert, Bleu };

class TOptionsEssai : public TOptionsWrapper {
  KORVO_CLASSE(TOptionsEssai, TOptionsWrapper)
 public:
  TOptionsEssai() { FNomOptions = "Options Essai"; }
  void BindOptions(TypeModeLiaison m) override {
    Bind("A", A, 0, "Entier A", m);
    Bind("B", B, true, "Booléen B", m);
    BindEnum("Fenetre.Couleur", Couleur, 1, "Couleur", &InfoCouleur, m);
    BindSet("Fenetre.Jours", Jours, 1, TypeSetOfByte{}, "Jours", m, &InfoCouleur);
    Bind("Texte", Texte, std::string("d"), "Texte", m);
  }
  int32_t A = 5;
  bool B = true;
  uint8_t Couleur = 2;
  TypeSetOfByte Jours;
  std::string Texte = "d";
  TInfoTypeEnum InfoCouleur{"TCouleur", 1, {"Rouge", "Vert", "Bleu"}};
};

class TEditeurEssai : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
  KORVO_CLASSE(TEditeurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
 public:
  TEditeurEssai() : TObjetInterfacable(true) {}
  bool SaisirOption(TypeValeurProp& v, const std::string& titre, int32_t, const std::vector<std::string>&,
                    TObjet*) override {
    Titres.push_back(titre);
    v = TypeValeurProp(42);
    return true;
  }
  std::vector<std::string> Titres;
};

TEST(OptionsWrapper, NumerotationDefautsEtEdition) {
  TOptionsEssai o;
  auto editeur = CreerRef<TEditeurEssai>();
  o.SetOptionSaisiesDiverses(editeur.get());
  o.Initialiser();
  ASSERT_EQ(o.GetNbOptions(), 5);
  EXPECT_EQ(o.GetStrIdentifiant(0), "A");
  EXPECT_EQ(o.GetStrIdentifiant(1), "B");
  EXPECT_EQ(o.GetStrIdentifiant(2), "Fenetre.Couleur");
  EXPECT_EQ(o.GetStrDescription(1), "Booléen B");
  EXPECT_FALSE(o.GetEstValeurParDefaut(0));
  EXPECT_TRUE(o.GetEstValeurParDefaut(1));
  EXPECT_EQ(o.GetStrType(0), "Integer");
  EXPECT_EQ(o.GetStrType(2), "TCouleur");
  EXPECT_EQ(o.GetStrType(4), "STRING");

  EXPECT_TRUE(o.EditerOptionNumero(1, nullptr));  // a Boolean: toggled, no editor
  EXPECT_TRUE(editeur->Titres.empty());
  EXPECT_EQ(o.GetStrValeur(1), "FALSE");
  EXPECT_TRUE(o.EditerOptionNumero(0, nullptr));
  EXPECT_EQ(editeur->Titres, std::vector<std::string>{"Modification de A (Integer)"});
  o.Valider();
  EXPECT_FALSE(o.B);
  EXPECT_EQ(o.A, 42);
  EXPECT_TRUE(o.AffecterValeurParDefautAOptionNumero(0));
  o.Valider();
  EXPECT_EQ(o.A, 0);
}

TEST(OptionsWrapper, NumeroHorsLimitesEtDoubleLiaison) {
  TOptionsEssai o;
  o.Initialiser();
  EXPECT_THROW(o.EditerOptionNumero(5, nullptr), EExceptionProprieteInexistante);
  EXPECT_THROW(o.AffecterValeurParDefautAOptionNumero(-1), EExceptionProprieteInexistante);
  o.Valider();
  EXPECT_EQ(o.A, 5);
  EXPECT_THROW(o.BindOptions(TypeModeLiaison::mlInitWrapper), EListError);
}

TEST(OptionsWrapper, TextesDesEnumerationsEtEnsembles) {
  TOptionsEssai o;
  o.Jours.Inclure(1);
  o.Jours.Inclure(3);
  o.Jours.Inclure(7);
  o.Initialiser();
  EXPECT_EQ(o.GetStrValeur(2), "Vert");
  EXPECT_EQ(o.GetStrValeur(3), "[Rouge, Bleu, 7]");
  o.Couleur = 9;
  o.Initialiser();
  EXPECT_EQ(o.GetStrValeur(2), "9");  // beyond the list: the number
}

class TRefus : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TRefus, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TRefus() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& m, const std::string&, uint8_t, TypeBoutonsMessage, TObjet*, bool,
                          bool) override {
    Messages.push_back(m);
    return mrNo;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return mrNo;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages;
};

class FichierOptions : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    TCmdLine::DefinirArguments({"zk", "-SVC"});
    // A service applies override files only where the machine allows it.
    TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, "1");
    OptionsDebugZK() = TypeOptionsDebugZK::Release();
  }
  void TearDown() override {
    unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
    TCmdLine::DefinirArguments({"zk"});
    OptionsDebugZK() = TypeOptionsDebugZK::Release();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    SetOptionsSansAffichage(false);
  }
  void Ecrire(const std::string& texte) { std::ofstream(FDossier / "Options ZK Debug_POD.xml") << texte; }
  bool FichierExiste() { return std::filesystem::exists(FDossier / "Options ZK Debug_POD.xml"); }
  tests::DossierTemporaire FDossier;
};

TEST_F(FichierOptions, UnFichierNeChangeQueSesOptions) {
  Ecrire("<Options><Boolean nom=\"NumeroCoursDansBloc\" val=\"-1\"/></Options>");
  const std::vector<std::string> changements = TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>();
  EXPECT_EQ(changements, std::vector<std::string>{"NumeroCoursDansBloc = TRUE"});
  EXPECT_EQ(OptionsDebugZK().NumeroCoursDansBloc, true);
  EXPECT_EQ(OptionsDebugZK().NumeroCoursDansColonne, false);
  EXPECT_EQ(OptionsDebugZK().TimeoutResoluteurIntegre, 180);
  EXPECT_TRUE(FichierExiste());
}

TEST_F(FichierOptions, UnFichierIllisibleEstSupprimeEtRienNeChange) {
  OptionsDebugZK().TimeoutResoluteurIntegre = 60;
  for (const char* texte : {"<Options><Boolean nom=\"NumeroCoursDansBloc\" val=\"-1\"/>",
                            "<Options><Boolean nom=\"NumeroCoursDansBloc\" val=\"-1\"/>"
                            "<String nom=\"Timeout résoluteur intégré\">12</String></Options>",
                            "<Options><Inconnu nom=\"x\"/></Options>"}) {
    Ecrire(texte);
    EXPECT_TRUE(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>().empty()) << texte;
    EXPECT_FALSE(FichierExiste()) << texte;
    EXPECT_FALSE(OptionsDebugZK().NumeroCoursDansBloc) << texte;
    EXPECT_EQ(OptionsDebugZK().TimeoutResoluteurIntegre, 60) << texte;
  }
}

TEST_F(FichierOptions, SansLeCommutateurOnDemandeDAbord) {
  TCmdLine::DefinirArguments({"zk"});
  auto refus = CreerRef<TRefus>();
  TRef<IPileGestionMessageSimple> pile(CreerRef<TPileGestionMessageSimple>(refus.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
  Ecrire("<Options><Boolean nom=\"NumeroCoursDansBloc\" val=\"-1\"/></Options>");
  EXPECT_TRUE(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>().empty());
  EXPECT_FALSE(OptionsDebugZK().NumeroCoursDansBloc);
  ASSERT_EQ(refus->Messages.size(), 1u);
  EXPECT_EQ(refus->Messages[0].rfind("Voulez-vous lire le fichier xml (TOptionsWrapperDebug) d'options", 0), 0u);
  EXPECT_TRUE(FichierExiste());
}

// Without a display nobody is asked: the file is read as under the switch, where the machine allows it.
TEST_F(FichierOptions, SansAffichageOnNeDemandePas) {
  TCmdLine::DefinirArguments({"zk"});
  auto refus = CreerRef<TRefus>();
  TRef<IPileGestionMessageSimple> pile(CreerRef<TPileGestionMessageSimple>(refus.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
  SetOptionsSansAffichage(true);
  for (const char* autorise : {"1", "0"}) {
    OptionsDebugZK() = TypeOptionsDebugZK::Release();
    TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, autorise);
    Ecrire("<Options><Boolean nom=\"NumeroCoursDansBloc\" val=\"-1\"/></Options>");
    const bool lu = autorise[0] == '1';
    EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>(),
              lu ? std::vector<std::string>{"NumeroCoursDansBloc = TRUE"} : std::vector<std::string>{})
        << autorise;
    EXPECT_EQ(OptionsDebugZK().NumeroCoursDansBloc, lu) << autorise;
    EXPECT_TRUE(FichierExiste()) << autorise;
  }
  SetOptionsSansAffichage(false);
  EXPECT_TRUE(refus->Messages.empty());
}

TEST_F(FichierOptions, EcritureDuFichierEtValeursDeDepart) {
  TOptionsWrapperDebug o;
  o.Initialiser();
  EXPECT_EQ(o.GetNbOptions(), 19);
  EXPECT_EQ(o.FichierSauvegarde(), (FDossier / "Options ZK Debug_POD.xml").string());
  o.ValeurOptions().Affecter("Tracer pose cours", true);
  o.ToFile();
  auto document = TDocumentXml::ChargerFichier(o.FichierSauvegarde());
  EXPECT_EQ(document->Racine().Nom(), "Options");
  TProprietes relues;
  TSauvegardeurXML::LireXML(relues, document->Racine());
  // A dotted name is a path: the two "sauvegardeserveur." switches share one group.
  EXPECT_EQ(relues.NbProprietes(), 18);
  EXPECT_TRUE(relues.Get("Tracer pose cours", false));
  EXPECT_FALSE(relues.Get("sauvegardeserveur.enminutes", true));
  o.DeleteFile();
  EXPECT_FALSE(FichierExiste());

  const TypeOptionsDebugZK d = TypeOptionsDebugZK::Debug();
  EXPECT_TRUE(d.NumeroCoursDansColonne && d.PageDebogageServiceWeb && d.GenerationPourHebergementAvecMessage);
  EXPECT_FALSE(d.NumeroMemoCours || d.AvecDemandeReservation || d.TracerPoseCours);
  EXPECT_EQ(d.MaxSemainesResoluteurExpressVariables, 3);
}

TEST_F(FichierOptions, FonctionnalitesForceesParLesOptionsDeveloppeur) {
  TFonctionnaliteZK f;
  EXPECT_EQ(f.GetVersionPays(), TypePaysDistribution::FRANCE);
  EXPECT_FALSE(f.GetGestionDemandeReservation());
  EXPECT_TRUE(f.GetObligationSuiviPublicationHTML());
  OptionsDebugZK().AvecDemandeReservation = true;
  EXPECT_TRUE(f.GetGestionDemandeReservation());
  EXPECT_FALSE(f.GetGestionPanneauLumineux());
  f.SetGestionPanneauLumineux(true);
  EXPECT_TRUE(f.GetGestionPanneauLumineux());
}

}  // namespace
}  // namespace korvo
