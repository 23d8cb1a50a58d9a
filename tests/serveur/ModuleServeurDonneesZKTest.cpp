// The data server's module: the activation checks and their texts, the record's publication settings, the
// deactivation refused in exclusive mode and the logged-users question, the admission of orders by the flags the
// server declares, the host information, and the propagation of the in-service state.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "BancOrdres.h"
#include "DossierTemporaire.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "MessagesSimplesEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ServiceZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/BaseUtilisateursLocale.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/ModuleServeurDonneesZK.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {

// Four methods declared with the exclusive-mode authorisations 0, 4, 8 and 12.
class IServiceAdmissionEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceAdmissionEssai, "{0C6E1B95-7A24-4D3F-8E51-A29F6D30B7C8}")
 public:
  virtual void Aucune() = 0;
  virtual void Autres() = 0;
  virtual void Detenteur() = 0;
  virtual void Tous() = 0;

 protected:
  ~IServiceAdmissionEssai() = default;
};
KORVO_INVOCABLE(IServiceAdmissionEssai, (Aucune), (Autres), (Detenteur), (Tous));

class TServiceAdmissionEssai : public TObjetInterfacable, public virtual IServiceAdmissionEssai {
  KORVO_CLASSE(TServiceAdmissionEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceAdmissionEssai)
 public:
  TServiceAdmissionEssai() : TObjetInterfacable(true) {}
  void Aucune() override {}
  void Autres() override {}
  void Detenteur() override {}
  void Tous() override {}
};

namespace {

namespace fs = std::filesystem;

// Planning bases for the list: a planning base and its stored base.
class TInstanciateurPlanningEssai : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurPlanningEssai, TCustomInstanciateurBase)
 public:
  void CreerObjetsBase(int32_t, std::unique_ptr<TBaseXi>& baseXi, TProprio<TNetBase>& netBase) override {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
    netBase = CreerProprio<TNetBaseZK>(xi.get());
    netBase->SetPersonnalisation(this);
    baseXi = std::move(xi);
  }

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t) override { return nullptr; }
};

// A user base of one data server (published as "Lycée", listening on any port of loopback), a list of bases whose
// rank 0 the module follows, the module and a message stack.
struct TModuleEssai {
  DossierTemporaire Dossier;
  TGestionnaireInvocateursMultiples Application;
  TRef<TGestionBaseUtilisateurs> Utilisateurs;
  TRef<TListeNetBases> Liste{CreerRef<TListeNetBases>(2, CreerRef<TInstanciateurPlanningEssai>().get())};
  TPileMessagesEssai Pile;
  TRef<TMessagesSimplesEssai> Messages = Pile.Messages;
  TProprio<TModuleServeurDonneesZK> Module;

  TModuleEssai() {
    TCleInstallation::DefinirChemin(Dossier.Chemin() / "cle");
    Utilisateurs = OuvrirBaseUtilisateursLocale(Dossier.Chemin() / "Essai.profils", true);
    EnregistrerBaseUtilisateurs(Utilisateurs.get());
    ModifierServeur([](TypeServeurDonnees& s) {
      s.NomPublie = "Lycée";
      s.ParametresPublication.PortTcpEcoute = "0";
      s.ParametresPublication.AdresseIPEcoute = "127.0.0.1";
    });
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    Module = CreerProprio<TModuleServeurDonneesZK>(nullptr, &Application, "ZK", "");
    Module->Serveur().CoteTcp().Parametres().DossierCertificat = Dossier.Chemin();
  }
  ~TModuleEssai() {
    Module = nullptr;
    Liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    EnregistrerBaseUtilisateurs(nullptr);
    Utilisateurs->Decharger();
    TCleInstallation::DefinirChemin({});
  }
  void ModifierServeur(const std::function<void(TypeServeurDonnees&)>& changement) {
    ModifierServeurDonneesCourant(Utilisateurs->GetBaseUtilisateurs(), changement);
  }
  // A planning base at rank 0, created in its file and loaded as the displayed-base manager leaves it, unless
  // `ecrire` is false.
  TNetBase* Base(bool ecrire = true) {
    TNetBase* base = Liste->CreerNetBaseAuRang(0);
    if (!ecrire) return base;
    EXPECT_FALSE(base->Creer((Dossier.Chemin() / "Lycée.zek").string()));
    base->EntrerEtat(ENB_Chargee);
    return base;
  }
  // The refusal of an activation check ("" when none).
  std::pair<std::string, std::string> Refus() {
    TContexteActivation contexte;
    try {
      Module->VerifierAvantActivation({nullptr, contexte});
    } catch (const EErreurActivationDesactivationServeur& e) {
      return {e.Titre(), e.Message()};
    }
    return {};
  }
  // The callers' contract: try again while the error's handling answers true.
  void Desactiver(TContexteDesactivation& contexte) {
    for (;;) {
      try {
        Module->Serveur().Desactiver(contexte);
        return;
      } catch (EErreurActivationDesactivationServeur& e) {
        if (!e.GererErreur(contexte)) return;
      }
    }
  }
};

const std::string kPasDeBase = "Vous devez charger une base avant d'activer le planning.";

TEST(ModuleServeurDonneesZK, ActivationRefuseeAvecSesTextes) {
  TModuleEssai m;
  // No base, then a base never written: the first text, even when the base would also be unsaved.
  EXPECT_EQ(m.Refus(), std::make_pair(std::string(), kPasDeBase));
  TNetBase* base = m.Base(false);
  EXPECT_TRUE(base->DoitEtreEnregistreeAvantService());
  EXPECT_EQ(m.Refus().second, kPasDeBase);
  m.Liste->LibererNetBaseDuRang(0);

  base = m.Base();
  ASSERT_TRUE(base->EstChargee());
  EXPECT_EQ(m.Module->NetBase(), base);
  EXPECT_NE(m.Module->BaseXi(), nullptr);
  EXPECT_EQ(m.Refus(), std::make_pair(std::string(), std::string()));
  base->SetModifiee(true);
  EXPECT_EQ(m.Refus(), std::make_pair(std::string(), std::string("Vous devez enregistrer la base avant de la mettre en "
                                                                 "service.")));
  base->SetModifiee(false);
  m.ModifierServeur([](TypeServeurDonnees& s) { s.NomPublie.clear(); });
  m.Module->Serveur().SetPort("50999");
  EXPECT_EQ(m.Refus(), std::make_pair(std::string("Mise en service impossible !"),
                                      std::string("Vous devez d'abord renseigner le nom de publication de la base "
                                                  "associée.")));
  // Nothing was applied before the refusal.
  EXPECT_EQ(m.Module->Serveur().GetPort(), "50999");
}

TEST(ModuleServeurDonneesZK, FichierInaccessible) {
  TModuleEssai m;
  TNetBase* base = m.Base();
  // The file closed (the base stays loaded) and gone.
  base->Fermer();
  ASSERT_TRUE(base->EstChargee());
  fs::remove(m.Dossier.Chemin() / "Lycée.zek");
  EXPECT_EQ(m.Refus(),
            std::make_pair(std::string(), std::string("Impossible d'accéder au fichier de la base ouverte")));
}

TEST(ModuleServeurDonneesZK, ParametresDePublicationDeLEnregistrement) {
  struct TCas {
    const char* Port;
    const char* Adresse;
    const char* PortAttendu;
    const char* AdresseAttendue;
  };
  for (const TCas& c : {TCas{"", "10.254.254.254", "49500", ""}, TCas{"50123", "pas une adresse", "50123", ""},
                        TCas{"50124", "", "50124", ""}}) {
    TModuleEssai m;
    m.Base();
    m.ModifierServeur([&](TypeServeurDonnees& s) {
      s.ParametresPublication.PortTcpEcoute = c.Port;
      s.ParametresPublication.AdresseIPEcoute = c.Adresse;
    });
    EXPECT_EQ(m.Refus().second, "") << c.Adresse;
    IServeur& serveur = m.Module->Serveur();
    EXPECT_EQ(serveur.GetPortTcp(), c.PortAttendu) << c.Adresse;
    EXPECT_EQ(serveur.GetAdresseEcoute(), c.AdresseAttendue) << c.Adresse;
  }
}

TEST(ModuleServeurDonneesZK, MiseEnServiceEtArretPropagesALaBase) {
  TModuleEssai m;
  TNetBase* base = m.Base();
  TContexteActivation activation;
  m.Module->Serveur().Activer(activation);
  ASSERT_TRUE(m.Module->Serveur().EstActif());
  EXPECT_TRUE(base->EstEnService());
  EXPECT_TRUE(base->EstDiffusionActive());
  TypeEnvoiHostServeur infos;
  m.Module->RenseignerInfosHost(infos);
  EXPECT_EQ(infos.NomFichier.Texte(), "Lycée.zek");
  EXPECT_EQ(infos.IdentifiantBase.Texte(), base->GetIdentifiantBase());
  // The deactivation saves the base that changed meanwhile.
  base->SetModifiee(true);
  TContexteDesactivation arret(0, false, MDA_ArretFonctionServeur);
  m.Desactiver(arret);
  EXPECT_FALSE(m.Module->Serveur().EstActif());
  EXPECT_FALSE(base->EstEnService());
  EXPECT_FALSE(base->EstDiffusionActive());
  EXPECT_FALSE(base->EstModifiee());
  EXPECT_TRUE(m.Messages->Messages.empty());
}

TEST(ModuleServeurDonneesZK, ArretRefuseEnModeExclusif) {
  TModuleEssai m;
  m.Base();
  TContexteActivation activation;
  m.Module->Serveur().Activer(activation);
  TRef<TEtatModeExclusifEssai> etat(CreerRef<TEtatModeExclusifEssai>());
  etat->Detenteur = 7;
  TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
  // No user is logged: refused all the same, and shown without a title.
  TContexteDesactivation arret(0, true, MDA_ArretFonctionServeur);
  m.Desactiver(arret);
  EXPECT_TRUE(m.Module->Serveur().EstActif());
  ASSERT_EQ(m.Messages->Messages.size(), 1u);
  EXPECT_EQ(m.Messages->Titres[0], "");
  EXPECT_EQ(m.Messages->Messages[0],
            "Un utilisateur est en mode \"Usage exclusif\". Il est impossible d'arrêter la mise en service.");
  etat->Actif = false;
  m.Desactiver(arret);
  EXPECT_FALSE(m.Module->Serveur().EstActif());
  TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}

TEST(ModuleServeurDonneesZK, QuestionDesUtilisateursConnectes) {
  struct TCas {
    const char* Nom;
    TypeGenreJeton Genre;
    int32_t Reponse;
    bool Question;
    bool Arrete;
  };
  for (const TCas& c :
       {TCas{"consultation, oui", GJ_Consult, mrYes, true, true},
        TCas{"consultation, non", GJ_Consult, mrNo, true, false}, TCas{"invité seul", GJ_Invite, mrNo, false, true}}) {
    TModuleEssai m;
    m.Base();
    TRef<TControleurClientsConnectesAvantDesactivationZKServeur> controleur(
        CreerRef<TControleurClientsConnectesAvantDesactivationZKServeur>(&m.Module->Serveur()));
    TContexteActivation activation;
    m.Module->Serveur().Activer(activation);
    m.ModifierServeur([&](TypeServeurDonnees& s) { s.NbUtilisateursLogues[c.Genre] = 1; });
    m.Messages->Reponses = {c.Reponse};
    TContexteDesactivation arret(0, true, MDA_ArretFonctionServeur);
    m.Desactiver(arret);
    EXPECT_EQ(!m.Module->Serveur().EstActif(), c.Arrete) << c.Nom;
    ASSERT_EQ(m.Messages->Messages.size(), c.Question ? 1u : 0u) << c.Nom;
    if (c.Question)
      EXPECT_EQ(m.Messages->Titres[0] + " : " + m.Messages->Messages[0],
                "Arrêt du planning MonoServeur : Un utilisateur est connecté au planning\r\n\r\nConfirmez-vous l'arrêt "
                "de la mise en service ?")
          << c.Nom;
    controleur->DefinirServeur(nullptr);
    TContexteDesactivation force(0, false, MDA_ArretFonctionServeur);
    m.Desactiver(force);
  }
}

TEST(ModuleServeurDonneesZK, TexteDesUtilisateursEtDesPublications) {
  TypeNbJetons n{};
  n[GJ_Admin] = 2;
  n[GJ_SPR] = 1;
  n[GJ_ServeurHttp] = 1;
  n[GJ_ServiceWeb] = 3;
  n[GJ_ModifRestreinte] = 5;
  EXPECT_EQ(EErreurArretMiseEnServiceClientsConnectesServeurZK::TexteMessage(n),
            "3 utilisateurs sont connectés au planning\r\nLe planning est publié par l'édition client web du "
            "produit\r\nLe planning est publié par le service web\r\n\r\nConfirmez-vous l'arrêt de la mise en service "
            "?");
  const EErreurArretMiseEnServiceClientsConnectesServeurZK e("Nord", n);
  EXPECT_EQ(e.Titre(), "Arrêt du planning Nord");
  EXPECT_TRUE(e.Recuperable());
  EXPECT_EQ(e.NomServeurDonnees(), "Nord");
}

TEST(ModuleServeurDonneesZK, AdmissionSelonLaDescriptionDeLaMethode) {
  DeclarerAutorisationsSpeciales<IServiceAdmissionEssai>("Autres", 4);
  DeclarerAutorisationsSpeciales<IServiceAdmissionEssai>("Detenteur", 8);
  DeclarerAutorisationsSpeciales<IServiceAdmissionEssai>("Tous", 12);
  TListeProxiesServicesInvocables liste;
  liste.AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceAdmissionEssai>>(
                         TRef<IServiceAdmissionEssai>(CreerRef<TServiceAdmissionEssai>()).get(), false, -1)
                         .release());
  TTableListesProxies::Inscrire(&liste);
  TModuleEssai m;
  TRef<TEtatModeExclusifEssai> etat(CreerRef<TEtatModeExclusifEssai>());
  etat->Detenteur = 7;
  TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
  // Admitted for (holder, other, no exclusive mode), method by method.
  const std::vector<std::pair<std::string, std::array<bool, 3>>> cas{{"Aucune", {false, false, true}},
                                                                     {"Autres", {false, true, true}},
                                                                     {"Detenteur", {true, false, true}},
                                                                     {"Tous", {true, true, true}}};
  TRef<IInfoServiceInvocable> description = InfoServiceInvocable<IServiceAdmissionEssai>();
  for (const auto& [nom, admis] : cas) {
    // The method's number on the wire: its place in the description (IInterface's methods first).
    int32_t methode = 0;
    while (description->GetInfoMethodeDIndice(methode) != description->GetInfoMethodeDeNom(nom)) ++methode;
    TProprio<TOrdreInvocationService> appel(Creer<TOrdreInvocationService>(static_cast<IInterlocuteur*>(nullptr)));
    appel->IdentifiantListe = liste.IdentifiantReseau();
    appel->Service = IServiceAdmissionEssai::IID;
    appel->Methode = methode;
    const uint32_t options = OptionsModeExclusifDeclarees(*appel);
    etat->Actif = true;
    EXPECT_EQ(m.Module->AutoriserOrdre(7, "TOrdreInvocationService", options, 0), admis[0]) << methode;
    EXPECT_EQ(m.Module->AutoriserOrdre(8, "TOrdreInvocationService", options, 0), admis[1]) << methode;
    etat->Actif = false;
    EXPECT_EQ(m.Module->AutoriserOrdre(8, "TOrdreInvocationService", options, 0), admis[2]) << methode;
  }
  // An unknown method or list is controlled and admitted for nobody during exclusive mode.
  TProprio<TOrdreInvocationService> inconnu(Creer<TOrdreInvocationService>(static_cast<IInterlocuteur*>(nullptr)));
  inconnu->IdentifiantListe = TGUID::Nouveau();
  EXPECT_EQ(OptionsModeExclusifDeclarees(*inconnu), 1u);
  // Transfers are not controlled; an order declared nowhere is admitted for the holder alone.
  InitialiserTransfertFlux();
  EXPECT_EQ(OptionsModeExclusifDeclarees(
                *TProprio<TCommandeDemanderFlux>(Creer<TCommandeDemanderFlux>(static_cast<IInterlocuteur*>(nullptr)))),
            0u);
  EXPECT_EQ(OptionsModeExclusifDeclarees(
                *TProprio<TPremierOrdre>(Creer<TPremierOrdre>(static_cast<IInterlocuteur*>(nullptr)))),
            9u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
  TTableListesProxies::Retirer(&liste);
}

// The header's flags are not what the server admits by: an order claiming 1|4|8 is refused to a client that does not
// hold exclusive mode.
TEST(ModuleServeurDonneesZK, LesOptionsDeLEnteteNeComptentPas) {
  TBancOrdres b;
  auto autre = b.NouveauClient("modif", "modif");
  TRef<IInterlocuteur> versAutre;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, autre->Client.get(), false, versAutre, 0);
  TRef<TEtatModeExclusifEssai> etat(CreerRef<TEtatModeExclusifEssai>());
  etat->Detenteur = b.Client->Ident;
  TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
  b.Banc.Serveur->SetOptionsModeExclusifDeclarees(true);
  b.Banc.Serveur->SetAutoriserOrdre([](uint32_t ident, const std::string&, uint32_t options, uint32_t) {
    return AdmissionSelonModeExclusif(ident, options);
  });
  for (const bool detenteur : {true, false}) {
    TProprio<TPremierOrdre> ordre(Creer<TPremierOrdre>(detenteur ? b.VersServeur.get() : versAutre.get()));
    ordre->Valeur = 3;
    TRef<IResultat> resultat;
    bool admis = true;
    try {
      ordre->Envoyer(nullptr, 1 | 4 | 8, resultat);
    } catch (const EExceptionReseauRefus&) {
      admis = false;
    }
    EXPECT_EQ(admis, detenteur);
  }
  b.Banc.Serveur->SetAutoriserOrdre(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}

// The connection-security settings: created with the module, bound to its server's black list and presence limiter
// (the default level's events declared), registered for the web console and the screens while the module lives.
TEST(ModuleServeurDonneesZK, ParametresDeSecuriteLiesEtInscrits) {
  {
    TModuleEssai m;
    TRef<IAdminParametresSecuriteClientServeur> admin = GetAdminParametresSecuriteClientServeur();
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin.get(), static_cast<IAdminParametresSecuriteClientServeur*>(&m.Module->ParametreSecurite()));
    EXPECT_EQ(admin->GetNiveauSecurite(), 3);
    EXPECT_EQ(m.Module->ParametreSecurite().IntervalleSuivi(), 1'800'000);
    // Level 1 through the interface: the server's presence limiter takes it.
    admin->Initialiser("version 1.0;NiveauSecurite:1;");
    EXPECT_EQ(m.Module->ParametreSecurite().IntervalleSuivi(), 0);
    EXPECT_EQ(admin->GetInfosSurveillance().rfind("IPPosteConnecte?", 0), 0u);
  }
  EXPECT_FALSE(GetAdminParametresSecuriteClientServeur());
}

}  // namespace
}  // namespace korvo::tests
