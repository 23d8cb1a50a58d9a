// The served base's instanciator: what each rank gets, the publication of rank 0, the factories of the other
// subsystems in step order, loading and releasing through the module's entry points; the student-link queries, the
// lock handler and the work sessions of a served base.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BancOrdres.h"
#include "DossierTemporaire.h"
#include "FichiersExternesEssai.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "MessagesSimplesEssai.h"
#include "ServeurEssai.h"
#include "bases/JournalFichiersExternes.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBaseTrans.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/moteur/CompactageNetBase.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ServicesParametresZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serveur/CustomFournisseurFichiersExternes.h"
#include "serveur/GestionnaireResultatVerrouillageFichierServeur.h"
#include "serveur/ImplServiceBasePubliee.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/ObservateursBaseServie.h"
#include "serveur/ProxiesServicesLocauxServeurZK.h"
#include "serveur/SupRequetesGestionLiensEleves.h"
#include "serveur/SupSessionDeTravailServeur.h"

namespace korvo::tests {
namespace {

std::string LireTexte(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(InstanciateurBaseServeur, ObjetsDUneBaseServieSelonLeRang) {
  for (const int32_t rang : {0, 1}) {
    SCOPED_TRACE(rang);
    TServeurEssai s;
    TNetBase* net = s.Liste->CreerNetBaseAuRang(rang);
    ASSERT_NE(net, nullptr);
    TBaseXiZK* xi = s.Xi(rang);
    ASSERT_NE(xi, nullptr);
    EXPECT_EQ(net->GetRang(), rang);
    EXPECT_TRUE(net->GetSuiviModifications());
    EXPECT_NE(net->GetDebug(), nullptr);
    EXPECT_NE(net->GetCompactage(), nullptr);
    EXPECT_NE(net->GetGestionSquelette(), nullptr);
    EXPECT_NE(dynamic_cast<TGestionnaireResultatVerrouillageFichierServeur*>(
                  dynamic_cast<TObjet*>(net->GetGestionResultatVerrouillageFichier())),
              nullptr);
    auto* trans = dynamic_cast<TNetBaseTrans*>(net);
    ASSERT_NE(trans, nullptr);
    ASSERT_NE(trans->GetNotifiantReseau(), nullptr);
    EXPECT_NE(dynamic_cast<TSupSessionDeTravailServeur*>(net->GetSessionDeTravail()), nullptr);
    EXPECT_EQ(net->GetModeOuverture(), GOF_Aucun);
    EXPECT_EQ(s.Instanciateur->GetModesOuvertureFichier(),
              std::vector<TypeModeOuvertureFichier>{GOF_LectureEcritureExclusive});
    // The companions kept among the base's objects.
    EXPECT_NE(xi->GetObjet(TCustomFournisseurFichiersExternes::ClasseStatique()), nullptr);
    EXPECT_NE(xi->GetObjet(TJournalisationOperationCours::ClasseStatique()), nullptr);
    EXPECT_NE(xi->GetObjet(TGestionChangementsModeExclusifSurBasePublieeZK::ClasseStatique()), nullptr);
    auto* requetes =
        dynamic_cast<TRequetesGestionLiensEleves*>(xi->GetObjet(TRequetesGestionLiensEleves::ClasseStatique()));
    ASSERT_NE(requetes, nullptr);
    EXPECT_NE(requetes->CacheLiens(), nullptr);
    EXPECT_NE(requetes->CacheElevesEnCommun(), nullptr);
    EXPECT_NE(xi->GetObjet(TGestionSynchronisationAdministreUtilisateurServeur::ClasseStatique()), nullptr);
    // The recent-bases notifier and the publication: rank 0 only.
    EXPECT_EQ(xi->GetObjet(TNotifiantNetBasePourGestionDernieresBasesOuvertes::ClasseStatique()) != nullptr, rang == 0);
    auto* serveur = dynamic_cast<TProxiesServicesLocauxServeurZK*>(net->GetListeProxies());
    EXPECT_EQ(serveur != nullptr, rang == 0);
    ASSERT_NE(dynamic_cast<TProxiesServicesLocauxZK*>(net->GetListeProxies()), nullptr);
    EXPECT_EQ(xi->ListeProxies(), net->GetListeProxies());
    EXPECT_EQ(s.Instanciateur->GetBasePubliee() == net, rang == 0);
    EXPECT_EQ(TServeurEssai::Servie(net->GetListeProxies()), rang == 0);
    if (serveur) {
      EXPECT_NE(serveur->GestionDonneesAnnexes(), nullptr);
      EXPECT_TRUE(serveur->ProxyRecense(IServiceGestionProxies::IID));
    }
    // The application services stay served beside the base.
    EXPECT_TRUE(TServeurEssai::Servie(&s.Applicatifs));
  }
}

TEST(InstanciateurBaseServeur, DeuxReinitialisationsPublientUneFois) {
  TServeurEssai s;
  TNetBase* net = s.Liste->CreerNetBaseAuRang(0);
  ASSERT_NE(net, nullptr);
  for (int i = 0; i < 2; ++i) net->ReinitialiserBase();
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), net);
  // The list now served is the base's current one; the application services are still there.
  EXPECT_TRUE(TServeurEssai::Servie(net->GetListeProxies()));
  EXPECT_TRUE(TServeurEssai::Servie(&s.Applicatifs));
  // Released: nothing of the base stays served.
  const TGUID identifiant = net->GetIdentifiantReseau();
  LibererBaseServie(*s.Liste);
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), nullptr);
  EXPECT_EQ(TTableListesProxies::Trouver(identifiant), nullptr);
  EXPECT_TRUE(TServeurEssai::Servie(&s.Applicatifs));
  LibererBaseServie(*s.Liste);  // nothing left: nothing done
}

TEST(InstanciateurBaseServeur, SecondePublicationRefusee) {
  TServeurEssai s;
  TNetBase* principale = s.Liste->CreerNetBaseAuRang(0);
  TNetBase* auxiliaire = s.Liste->CreerNetBaseAuRang(1);
  ASSERT_NE(auxiliaire, nullptr);
  try {
    s.Instanciateur->PublierBase(auxiliaire);
    ADD_FAILURE() << "publiée deux fois";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Impossible de publier deux bases");
  }
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), principale);
  EXPECT_FALSE(TServeurEssai::Servie(auxiliaire->GetListeProxies()));
}

TEST(InstanciateurBaseServeur, FabriquesAppeleesDansLOrdreDesEtapes) {
  TServeurEssai s(true);
  ASSERT_NE(s.Liste->CreerNetBaseAuRang(1), nullptr);
  const std::vector<std::string> rang1{"cloture", "progression", "taches+progression", "verificateur"};
  EXPECT_EQ(s.Fabriques->Appels, rang1);
  s.Fabriques->Appels.clear();
  ASSERT_NE(s.Liste->CreerNetBaseAuRang(0), nullptr);
  const std::vector<std::string> rang0{"cloture", "progression", "taches+progression", "verificateur", "web", "tests"};
  EXPECT_EQ(s.Fabriques->Appels, rang0);
}

TEST(InstanciateurBaseServeur, ChargerEtLibererUneBaseServie) {
  TServeurEssai s;
  const std::string chemin = s.FichierPlanning("Lycee.zek");
  TRef<IResultat> erreurs = ChargerBaseServie(*s.Liste, chemin);
  EXPECT_FALSE(erreurs) << (erreurs ? erreurs->GetTexte() : "");
  TNetBase* net = s.Liste->NetBaseDuRang(0);
  ASSERT_NE(net, nullptr);
  EXPECT_TRUE(net->EstChargee());
  EXPECT_EQ(net->GetModeOuverture(), GOF_LectureEcritureExclusive);
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), net);
  EXPECT_TRUE(TServeurEssai::Servie(net->GetListeProxies()));
  // Held exclusively: a second served base cannot open it, and the rank it was built for is freed.
  EXPECT_ANY_THROW(std::ignore = ChargerBaseServie(*s.Liste, chemin, 1));
  EXPECT_EQ(s.Liste->NetBaseDuRang(1), nullptr);
  LibererBaseServie(*s.Liste);
  EXPECT_EQ(s.Liste->NetBaseDuRang(0), nullptr);
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), nullptr);
}

// The served base's external-file service is registered with the base, over the base's transactions.
TEST(InstanciateurBaseServeur, ServiceFichierExterneDeLaBaseServie) {
  for (const int32_t rang : {0, 1}) {
    TServeurEssai s;
    TNetBase* net = s.Liste->CreerNetBaseAuRang(rang);
    ASSERT_NE(net, nullptr);
    TBaseXiZK* xi = s.Xi(rang);
    auto* service =
        dynamic_cast<TServiceFichierExterne*>(TServicesStockageZK::DeLaBase(xi).ServiceRetourArriereFichierExterne());
    ASSERT_NE(service, nullptr) << rang;
    EXPECT_EQ(service->ActionsEnAttente(), 0u);
  }
}

// The journal a crashed server left in the base's folder is taken up when the base is loaded from its file, once the
// folder is known: a committed deletion finished, a file set aside by an unfinished transaction put back, its
// unfinished rename reversed. A base received as bytes (its files come with it) leaves the journal alone.
TEST(InstanciateurBaseServeur, LeJournalDesFichiersExternesEstRepriAuChargement) {
  namespace fs = std::filesystem;
  TServeurEssai s;
  const std::string chemin = (s.Dossier / "Lycee.zek").string();
  const std::vector<uint8_t> octets = BaseAvecFichiers(chemin, {"b.odt", "c.odt"});
  std::string racine, associe;
  {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Racines", TRef<IGestionUtilisateurConnecte>());
    xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(xi.get()).release());
    xi->XiFichierExterne->SetNomBase(chemin);
    racine = xi->XiFichierExterne->GetRepertoireRacine(GFE_LettreType);
    xi->XiFichierExterne->GetConfiguration()->GetRepertoireRacine(associe);
  }
  ASSERT_FALSE(racine.empty());
  ASSERT_EQ(fs::path(racine).parent_path(), fs::path(associe));
  fs::create_directories(racine);
  const std::string a = racine + "/a.odt", b = racine + "/b.odt", c = racine + "/c.odt", c2 = racine + "/c2.odt";
  std::ofstream(a + ".suppression") << "A";
  std::ofstream(b + ".suppression") << "B";
  std::ofstream(c2) << "C";
  const fs::path journal = fs::path(associe) / kNomJournalFichiersExternes;
  {
    TJournalFichiersExternes j(journal.string());
    j.Action({TActionFichierExterne::MiseDeCote, 7, GFE_LettreType, "a.odt", a, "", a + ".suppression"});
    j.Validee(7);
    j.Action({TActionFichierExterne::Renommage, 8, GFE_LettreType, "c2.odt", c2, "c.odt", c});
    j.Action({TActionFichierExterne::MiseDeCote, 8, GFE_LettreType, "b.odt", b, "", b + ".suppression"});
  }
  const auto fichiers = [&] {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(racine)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  };
  const std::vector<std::string> avant{"a.odt.suppression", "b.odt.suppression", "c2.odt"};

  // Received as bytes: the journal stays for the reading from the file.
  TNetBase* recue = s.Liste->CreerNetBaseAuRang(1);
  ASSERT_NE(recue, nullptr);
  TRef<IResultat> erreurs = recue->LireBaseDepuisOctets(octets);
  EXPECT_FALSE(erreurs) << (erreurs ? erreurs->GetTexte() : "");
  EXPECT_EQ(s.Xi(1)->XiFichierExterne->Nombre(), 2u);
  EXPECT_EQ(fichiers(), avant);
  EXPECT_TRUE(fs::exists(journal));
  LibererBaseServie(*s.Liste, 1);

  erreurs = ChargerBaseServie(*s.Liste, chemin);
  EXPECT_FALSE(erreurs) << (erreurs ? erreurs->GetTexte() : "");
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"b.odt", "c.odt"}));
  EXPECT_EQ(LireTexte(b), "B");
  EXPECT_EQ(LireTexte(c), "C");
  EXPECT_FALSE(fs::exists(journal));
  auto* service = dynamic_cast<TServiceFichierExterne*>(
      TServicesStockageZK::DeLaBase(s.Xi(0)).ServiceRetourArriereFichierExterne());
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->ActionsEnAttente(), 0u);

  // The served base then receives a base as bytes: read, its files left as they are.
  erreurs = s.Liste->NetBaseDuRang(0)->LireBaseDepuisOctets(octets);
  EXPECT_FALSE(erreurs) << (erreurs ? erreurs->GetTexte() : "");
  EXPECT_EQ(s.Xi(0)->XiFichierExterne->Nombre(), 2u);
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"b.odt", "c.odt"}));
}

TEST(InstanciateurBaseServeur, FichierAbsent) {
  TServeurEssai s;
  EXPECT_ANY_THROW(std::ignore = ChargerBaseServie(*s.Liste, (s.Dossier / "absent.zek").string()));
  EXPECT_EQ(s.Liste->NetBaseDuRang(0), nullptr);
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), nullptr);
}

// Over loopback: a client finds the published base through the bootstrap list, fills its proxies from the base's
// list (the base's notification proxies and annex-data manager with them) and calls one of its services.
TEST(InstanciateurBaseServeur, LaBasePublieeServieAUnClient) {
  TBancOrdres b("SPR", "secret");
  TSingletonDictionnaireExtensions::AjouterExtension(ISourceUtilisateurs::IID,
                                                     static_cast<ISourceUtilisateurs*>(b.Banc.Source.get()));
  {
    TServeurEssai s(false, b.Banc.Serveur.get());
    TListeProxiesServicesInvocables amorce(kIdentifiantListeAmorce);
    std::ignore = InscrireServiceBasePubliee(amorce, static_cast<IListeNetBases*>(s.Liste.get()));
    TTableListesProxies::Inscrire(&amorce);
    EXPECT_FALSE(ChargerBaseServie(*s.Liste, s.FichierPlanning("Lycee.zek")));

    TRef<TFabriqueProxiesDistants> fabrique(CreerRef<TFabriqueProxiesDistants>());
    TGestionnaireInvocateursMultiplesCS notifications;
    TListeProxiesServicesInvocables liste;
    fabrique->RemplirProxiesDistants(&liste, b.VersServeur.get(), 0, kClientPlanning, &notifications);
    EXPECT_TRUE(liste.ProxyRecense(IServiceParametresConfiguration::IID));
    EXPECT_NE(liste.GestionDonneesAnnexes(), nullptr);
    EXPECT_TRUE(notifications.ListeProxies().ProxyRecense(INotifCacheOccupationRessources::IID));
    TRef<IServiceParametresConfiguration> distant = liste.GetService<IServiceParametresConfiguration>();
    ASSERT_TRUE(distant);
    distant->ModifierGenreLibelleGrille(3);
    EXPECT_EQ(s.Xi(0)->ParametresConfiguration->GetGenreLibelleGrille(), 3);
    TTableListesProxies::Retirer(&amorce);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(ISourceUtilisateurs::IID);
}

// ---- Student-link queries ----

TEST(RequetesGestionLiensEleves, ParenteSansLesCaches) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Liens", TRef<IGestionUtilisateurConnecte>());
  TConstructeurPlanning c(*xi);
  const uint32_t seconde = c.Ressource(Classe, "2A");
  const uint32_t premiere = c.Ressource(Classe, "1A");
  const uint32_t groupe = c.Ressource(Groupe, "G1");
  const uint32_t td = c.Ressource(TD, "2A-1");
  const uint32_t option = c.Ressource(Option, "LATIN");
  const uint32_t partition = c.Partition(seconde, "Demi-groupes");
  c.Partie(partition, td);
  c.Partie(partition, option);
  // No caches: a parentage needs none, any other pair answers false.
  TRequetesGestionLiensEleves requetes(*xi, nullptr, nullptr);
  struct TCas {
    const char* Nom;
    uint32_t R1, R2;
    bool Lies;
  };
  for (const TCas& cas :
       {TCas{"classe et son TD", seconde, td, true}, TCas{"TD et sa classe", td, seconde, true},
        TCas{"option et sa classe", option, seconde, true}, TCas{"TD d'une autre classe", premiere, td, false},
        TCas{"deux classes", seconde, premiere, false}, TCas{"classe et groupe", seconde, groupe, false},
        TCas{"TD et option", td, option, false}}) {
    EXPECT_EQ(requetes.LesRessourcesSontLieesParParente(cas.R1, cas.R2), cas.Lies) << cas.Nom;
    EXPECT_EQ(requetes.LesRessourcesSuivantesSontLiees(cas.R1, cas.R2), cas.Lies) << cas.Nom;
    bool autoLien = true;
    EXPECT_EQ(requetes.LesRessourcesSuivantesSontLiees(cas.R1, cas.R2, autoLien), cas.Lies) << cas.Nom;
    EXPECT_FALSE(autoLien) << cas.Nom;
    const TIntervalDatetimeDynArray intervalles = requetes.GetIntervallesPartiesLiees(cas.R1, cas.R2);
    if (cas.Lies) {
      ASSERT_EQ(intervalles.size(), 1u) << cas.Nom;
      EXPECT_EQ(intervalles[0].DateDebut, xi->ParametresTemps->GetPremiereDate()) << cas.Nom;
      EXPECT_EQ(intervalles[0].DateFin, xi->ParametresTemps->DerniereDate()) << cas.Nom;
    } else {
      EXPECT_TRUE(intervalles.empty()) << cas.Nom;
    }
  }
}

// ---- Lock handler ----

TEST(GestionnaireResultatVerrouillageFichierServeur, SelonLEtatDeLaBase) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Lycee.zek").string();
  { std::ofstream(chemin) << "x"; }
  struct TCas {
    const char* Nom;
    uint32_t Etats;
    TypeModeOuvertureFichier Mode;
    bool Reessai;
    bool AvecResultat;  // raised with the file's message (else raised without a result)
    bool Montre;
  };
  for (const TCas& cas : {
           TCas{"exclusif, aucun état", 0, GOF_LectureEcritureExclusive, false, true, false},
           TCas{"exclusif, réessai", 0, GOF_LectureEcritureExclusive, true, false, false},
           TCas{"partagé, aucun état", 0, GOF_LectureEcriture, false, false, false},
           TCas{"fichier verrouillé", EtatBit(ENB_FichierVerrouille), GOF_LectureEcriture, true, true, false},
           TCas{"lecture seule à notifier", EtatBit(ENB_LectureSeuleANotifier), GOF_LectureEcriture, false, true, true},
       }) {
    TPileMessagesEssai pile;
    TNetBase base;
    for (uint8_t etat = 0; etat < 32; ++etat)
      if (cas.Etats & (1u << etat)) base.EntrerEtat(static_cast<TypeEtatNetBase>(etat));
    TGestionnaireResultatVerrouillageFichierServeur gestionnaire(&base);
    // A file without any write permission is read-only whoever asks.
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    try {
      std::ignore = gestionnaire.Verifier(chemin, cas.Mode, cas.Reessai);
      ADD_FAILURE() << cas.Nom << ": rien levé";
    } catch (const EExceptionVerrouillageFichier& e) {
      EXPECT_EQ(e.Resultat() != nullptr, cas.AvecResultat) << cas.Nom;
      if (cas.AvecResultat) EXPECT_EQ(e.Resultat()->GetTexte(), "la base Lycee.zek est en lecture seule.") << cas.Nom;
    }
    EXPECT_EQ(pile.Messages->Messages.size(), cas.Montre ? 1u : 0u) << cas.Nom;
  }
}

// ---- Work sessions ----

TEST(SupSessionDeTravail, OuvertureSelonLaCreationDesCommandes) {
  TNetBase base;
  EXPECT_FALSE(TSupSessionDeTravail(&base, &base).PeutOuvrir());
  TSupSessionDeTravailServeur session(&base, &base);
  base.SetCreationCommandes(true);
  EXPECT_FALSE(session.PeutOuvrir());
  base.SetCreationCommandes(false);
  EXPECT_TRUE(session.PeutOuvrir());
}

}  // namespace
}  // namespace korvo::tests
