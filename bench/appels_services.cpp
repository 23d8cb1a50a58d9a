// Remote calls of a served planning base over loopback TLS (Sujet) against the same call in this process through
// the same proxy list, argument bytes and annex-data manager (Reference): reading a 4 KiB import report and changing
// the backup counter (one commit each), for the supervisor. Targets: writes within 1.5x, reads within 8x.
// The same counter call with the value already held (SujetSansCommit remotely, ReferenceSansCommit in this process):
// the same frame and path with no commit, so that the remote write can be set against the remote call that writes
// nothing, and the commit's own share read off.
// Renaming 300 groups in one remote batch call (Sujet) against 300 remote single calls (Reference): at least 10x;
// one remote rename (Sujet) against the same rename in this process (Reference): within 1.5x.
// Creating a course with 3 resources remotely (Sujet) against the same creation in this process (Reference):
// within 1.5x (the served base in single-user mode gives the creation right).
// Changing the pondération of 200 courses of a generated planning on half their weeks in one batch (split, write,
// compaction; the next round puts the default back, so each round splits and compacts again), remotely (Sujet)
// against the same call in this process through the argument bytes (Reference), both for the bench user whose group
// holds the course-modification right: within 1.3x; and straight on the service with no user (EnProcessus).
// Placing a course of the generated planning by hand (ModifierPlace: the evaluation of its places, then the
// placement; each round takes it out of the grid and puts it back), remotely (Sujet) against the same calls in this
// process through the argument bytes (Reference): within 1.2x; the counter gives the calls per second.
// KORVO_BANC_COURS sets the generated planning's number of courses (400 by default).
// Each case checks that its calls did their work (a name, a counter, a course, a pondération, a place written) and
// ends in error otherwise: a case that changes nothing reports no time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BancOrdres.h"
#include "BaseEnCoursEssai.h"
#include "BaseUTIEssai.h"
#include "ClientOctetsEssai.h"
#include "CompositionServicesEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "ListeBasesEssai.h"
#include "ResultatsEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/stockage/NetBaseZK.h"

namespace {

using namespace korvo;
using namespace korvo::tests;

// The generated planning's number of courses: KORVO_BANC_COURS, else 400.
int32_t NombreCoursPlanning() {
  const char* valeur = std::getenv("KORVO_BANC_COURS");
  const int32_t n = valeur ? std::atoi(valeur) : 0;
  return n > 0 ? n : 400;
}

// The bench user of the pondération batches: a user base whose group of modification holds the course-modification
// right, and its user assigned to it on this data server; the base is the program's user base only while registered
// (the other measures run without one).
struct TUtilisateurBanc {
  explicit TUtilisateurBanc(const std::filesystem::path& dossier) : Cle(dossier) {
    Base->CreerArticlesInitiaux(false);
    TypeDroitsProfilUtilisateur droits;
    droits.ModifierCours = true;
    TypeEnsembleDroits ensemble = DroitsEnEnsemble(droits);
    ensemble.Ajouter(kDroitMarqueurFormat);
    TypeConnexionAutoriseeGenreClientMetier connexion;
    TypeDroitsGenreClientMetier octets;
    octets[GCM_VESK] = DroitsEnTableauOctets(ensemble);
    uint32_t groupe = 0, utilisateur = 0, affectation = 0;
    Base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_Modif, "Banc", connexion, octets, groupe);
    Base.Service<IServiceUtilisateur>()->Creer("", "banc", "", TypeLoginChiffre::De("banc"), GU_Standard, utilisateur);
    Base.Service<IServiceAffectationUtilisateur>()->Creer(Base.Serveurs()->NumeroServeurNonSupprimable(), utilisateur,
                                                          groupe, affectation);
    Ident = Base.Utilisateurs()->Contenu(utilisateur)->Ident;
  }
  void Enregistrer() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        static_cast<IGestionBaseUtilisateurs*>(Creer<TBaseEnregistree>(Base.Xi.get()).release()));
  }
  void Retirer() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }

  TCleInstallationEssai Cle;
  TBaseUTIEssai Base;
  uint32_t Ident = 0;
};

struct TBancServices : TBancOrdres {
  TBancServices() : TBancOrdres("SPR", "secret") {
    InitialiserInvocationService();
    std::ignore = Net.Creer((Banc.FDossier / "Lycee.zek").string());
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((Banc.FDossier / "Lycee.zek").string());
    TRef<IServiceFichierExterne> fichiers(
        CreerRef<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(Xi->XiFichierExterne).release()));
    tests::ComposerServicesPlanningEssai(&Servie, &Net, Xi.get(), fichiers, TRef<ISourceUtilisateurs>(Banc.Source));
    TTableListesProxies::Inscrire(&Servie);
    // The course service reaches itself and its neighbours through the base's list, as a served base's does; the
    // stored base knows the same list, else it is a client copy whose every transaction is a simulation.
    TSetupBaseXi::SetListeProxies(Xi.get(), &Servie);
    Net.SetListeProxies(&Servie);
    auto invocateur = TRef<TNetInvocateurService>(
        CreerRef<TNetInvocateurService>(VersServeur.get(), kClientPlanning, Servie.IdentifiantReseau()));
    for (TRef<IProxyServiceInvocable> proxy :
         {TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceRapportDImport>>()),
          TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceSauvegarde>>()),
          TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceRessource>>()),
          TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceCours>>())}) {
      invocateur->Lier(proxy.get());
      Cliente.AjouterProxy(proxy.get());
    }
    Invocateur = invocateur;
    // The bench user, known to the server's users by the same identifier, on a client of its own.
    Banc.Source->Ajouter({{UtilisateurBanc.Ident, GUC_Standard, "banc"}, "banc", AutoriseModif});
    ClientBanc = NouveauClient("banc", "banc");
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, ClientBanc->Client.get(), false,
                                                      VersServeurBanc, 0);
    InvocateurBanc = TRef<TNetInvocateurService>(
        CreerRef<TNetInvocateurService>(VersServeurBanc.get(), kClientPlanning, Servie.IdentifiantReseau()));
    TRef<IProxyServiceInvocable> coursBanc(CreerRef<TProxyServiceInvocableGenerique<IServiceCours>>());
    InvocateurBanc->Lier(coursBanc.get());
    ClienteBanc.AjouterProxy(coursBanc.get());
    // The order of the process itself runs for the supervisor too.
    TypeContexteUtilisateurConnecte c;
    c.IdentConnexion = 1;
    c.IdentUtilisateur = 101;
    Utilisateurs->SetContexte(c);
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(NombreCoursPlanning()));
    for (uint32_t n : *Xi->XiCours)
      if (const TypeCours* c = Xi->XiCours->Contenu(n); c->ParenteCours == CoursSimple && !c->CoursMobile &&
                                                        c->DomaineCours.NombreSemaines() >= 2 &&
                                                        CoursAPonderer.size() < 200) {
        CoursAPonderer.push_back(n);
        // The first half of its weeks.
        TypeDomaine moitie;
        for (int32_t w = 1, k = 0; w <= NombreSemainesAnnee && k < c->DomaineCours.NombreSemaines() / 2; ++w)
          if (c->DomaineCours.Contient(w)) {
            moitie.AjouterSemaine(w);
            ++k;
          }
        MoitieSemaines = MoitieSemaines + moitie;
      }
    PonderationDefaut = Xi->XiPonderation->NumeroPonderationParDefaut;
    PonderationAutre = Xi->XiPonderation->CreerArticle(TypePonderation{0, 7, 3});
    std::ignore = Servie.GetService<IServiceRapportDImport>()->Creer("Rapport", TDateTime(46000.0), 1,
                                                                     std::vector<uint8_t>(4096, 'x'), 1, Rapport);
    for (int i = 0; i < 300; ++i) {
      TypeRessource r;
      // Groups: no profile right is read (the bench has no user base).
      Xi->XiRessource->InitialiserArticleDeGenre(r, Groupe);
      r.Nom = "P";
      r.Prenom = std::to_string(i);  // all may bear one name
      Groupes.push_back(Xi->XiRessource->CreerArticle(r));
    }
    // The generated planning's subjects and defaults are there already.
    for (uint32_t n : *Xi->XiMatiere) {
      Matiere = n;
      break;
    }
    for (TypeGenreRessource genre : {Professeur, Classe, Salle}) {
      TypeRessource r;
      Xi->XiRessource->InitialiserArticleDeGenre(r, genre);
      r.Nom = "C" + std::to_string(genre);
      RessourcesCours.push_back(Xi->XiRessource->CreerArticle(r));
    }
    t->Commit();
    Net.SetModeMonoUtilisateur(true);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IListeNetBases::IID,
        static_cast<IListeNetBases*>(Creer<TListeBasesEssai>(static_cast<TNetBase*>(&Net)).release()));
  }
  ~TBancServices() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    TTableListesProxies::Retirer(&Servie);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Net.SetListeProxies(nullptr);
    ClienteBanc.Vider();
    Cliente.Vider();
    Servie.Vider();
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  TBaseEnCours EnCours{*Xi};
  TListeProxiesServicesInvocables Servie, Cliente, ClienteBanc;
  TRef<TNetInvocateurService> Invocateur, InvocateurBanc;
  TUtilisateurBanc UtilisateurBanc{Banc.FDossier.Chemin()};
  std::unique_ptr<TClientBanc> ClientBanc;
  TRef<IInterlocuteur> VersServeurBanc;
  uint32_t Rapport = 0;
  std::vector<uint32_t> Groupes;
  uint32_t Matiere = 0;
  std::vector<uint32_t> RessourcesCours;
  int Tour = 0;  // each round gives a new name
  std::vector<uint32_t> CoursAPonderer;
  TypeDomaine MoitieSemaines;
  uint32_t PonderationDefaut = 0, PonderationAutre = 0;
};

TBancServices& Banc() {
  static TBancServices* banc = [] {
    InitialiserRequetesPlanning();  // before the base: its queries
    return new TBancServices();
  }();
  return *banc;
}

void Lire(benchmark::State& etat, TRef<IServiceRapportDImport> service) {
  std::vector<uint8_t> contenu;
  for (auto _ : etat) {
    service->RecupererStreamFichier(Banc().Rapport, contenu);
    benchmark::DoNotOptimize(contenu.data());
  }
  if (contenu.size() != 4096) etat.SkipWithError("contenu incomplet");
}

void Ecrire(benchmark::State& etat, TRef<IServiceSauvegarde> service) {
  int32_t compteur = Banc().Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde();
  for (auto _ : etat) service->ModifierCompteurDerniereSauvegarde(false, ++compteur);
  if (Banc().Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde() != compteur)
    etat.SkipWithError("compteur non écrit");
}

// The same call with the value the base holds: the same frame over the same link, decoded and dispatched the same
// way, but the setter changes nothing, so no transaction, no commit and no broadcast: the baseline of what the link
// and the call's path cost without the write.
void EcrireSansChangement(benchmark::State& etat, TRef<IServiceSauvegarde> service) {
  const int32_t compteur = Banc().Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde();
  for (auto _ : etat) service->ModifierCompteurDerniereSauvegarde(false, compteur);
  if (Banc().Xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde() != compteur)
    etat.SkipWithError("compteur changé");
}

void Sujet_LectureRapport4Kio(benchmark::State& etat) {
  Lire(etat, Banc().Cliente.GetService<IServiceRapportDImport>());
}
void Reference_LectureRapport4Kio(benchmark::State& etat) {
  Lire(etat, ClientOctets<IServiceRapportDImport>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()));
}
void Sujet_EcritureCompteur(benchmark::State& etat) { Ecrire(etat, Banc().Cliente.GetService<IServiceSauvegarde>()); }
void Reference_EcritureCompteur(benchmark::State& etat) {
  Ecrire(etat, ClientOctets<IServiceSauvegarde>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()));
}
void SujetSansCommit_EcritureCompteur(benchmark::State& etat) {
  EcrireSansChangement(etat, Banc().Cliente.GetService<IServiceSauvegarde>());
}
void ReferenceSansCommit_EcritureCompteur(benchmark::State& etat) {
  EcrireSansChangement(
      etat, ClientOctets<IServiceSauvegarde>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()));
}

void RenommerUnAUn(benchmark::State& etat, TRef<IServiceRessource> service, size_t ANombre) {
  for (auto _ : etat) {
    const std::string nom = "N" + std::to_string(++Banc().Tour);
    for (size_t i = 0; i < ANombre; ++i) service->ModifierNom(Banc().Groupes[i], nom);
  }
  for (size_t i = 0; i < ANombre; ++i)
    if (Banc().Xi->XiRessource->Contenu(Banc().Groupes[i])->Nom != "N" + std::to_string(Banc().Tour)) {
      etat.SkipWithError("nom non écrit");
      break;
    }
}

void Sujet_RenommerTableau300(benchmark::State& etat) {
  TRef<IServiceRessource> service = Banc().Cliente.GetService<IServiceRessource>();
  for (auto _ : etat) {
    TRef<IResultat> r =
        service->ModifierNomTableau(Banc().Groupes, "N" + std::to_string(++Banc().Tour), OOT_AnnulerSiErreur);
    if (r && r->EstErreur()) etat.SkipWithError(r->GetTexte().c_str());
  }
  for (uint32_t n : Banc().Groupes)
    if (Banc().Xi->XiRessource->Contenu(n)->Nom != "N" + std::to_string(Banc().Tour)) {
      etat.SkipWithError("nom non écrit");
      break;
    }
}
void Reference_RenommerUnAUn300(benchmark::State& etat) {
  RenommerUnAUn(etat, Banc().Cliente.GetService<IServiceRessource>(), 300);
}
void Sujet_RenommerUn(benchmark::State& etat) {
  RenommerUnAUn(etat, Banc().Cliente.GetService<IServiceRessource>(), 1);
}
void Reference_RenommerUn(benchmark::State& etat) {
  RenommerUnAUn(etat, ClientOctets<IServiceRessource>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()),
                1);
}

void CreerCours(benchmark::State& etat, TRef<IServiceCours> service) {
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 10);
  const TDomaineDynArray domaines(3, semaines);
  for (auto _ : etat) {
    uint32_t cours = 0;
    service->Creer(Banc().Matiere, 1, Banc().RessourcesCours, domaines, false, semaines, semaines, 10, false, false, 0,
                   cours);
    if (cours == 0 || !Banc().Xi->XiCours->ArticleExiste(cours)) etat.SkipWithError("cours non créé");
  }
}
void Sujet_CreerCours3Ressources(benchmark::State& etat) {
  CreerCours(etat, Banc().Cliente.GetService<IServiceCours>());
}
void Reference_CreerCours3Ressources(benchmark::State& etat) {
  CreerCours(etat, ClientOctets<IServiceCours>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()));
}

// Each round changes the pondération of the first half of each course's weeks (the union over the courses is
// given: a course's own weeks cut it), which splits them, then puts the default back on the courses that call gave
// back, which compacts them again: 2 calls a round. A round that splits or compacts nothing ends the case in error.
void PonderationTableau(benchmark::State& etat, TRef<IServiceCours> service) {
  TBancServices& b = Banc();
  const uint32_t avant = b.Xi->XiCours->Nombre();
  std::vector<uint32_t> cours = b.CoursAPonderer;
  for (auto _ : etat) {
    for (uint32_t ponderation : {b.PonderationAutre, b.PonderationDefaut}) {
      std::vector<uint32_t> dest;
      TRef<IResultat> r =
          service->ModifierPonderationTableau(cours, ponderation, b.MoitieSemaines, dest, OOT_ContinuerSiErreur);
      if (r && r->EstErreur()) etat.SkipWithError(TexteResultats(r.get()).c_str());
      if (ponderation == b.PonderationAutre && b.Xi->XiCours->Nombre() <= avant)
        etat.SkipWithError("cours non fractionnés");
      cours = std::move(dest);
    }
    if (etat.error_occurred()) break;
    if (cours.size() != b.CoursAPonderer.size() || b.Xi->XiCours->Nombre() != avant) {
      etat.SkipWithError("cours non recompactés");
      break;
    }
  }
  // Compacted back, no course holds the other pondération.
  for (uint32_t n : *b.Xi->XiCours)
    if (b.Xi->XiCours->Contenu(n)->NumeroPonderation == b.PonderationAutre) {
      etat.SkipWithError("pondération restée");
      break;
    }
  etat.counters["cours"] = static_cast<double>(b.CoursAPonderer.size());
  etat.counters["planning"] = static_cast<double>(avant);
}

// The batch run for a context: the bench user's (the user base registered meanwhile) or nobody's; the supervisor's
// context put back after.
void PonderationPour(benchmark::State& etat, TRef<IServiceCours> service, bool AUtilisateurBanc) {
  TBancServices& b = Banc();
  TypeContexteUtilisateurConnecte contexte;
  if (AUtilisateurBanc) {
    b.UtilisateurBanc.Enregistrer();
    contexte.IdentConnexion = 2;
    contexte.Statut = AutoriseModif;
    contexte.IdentUtilisateur = b.UtilisateurBanc.Ident;
  }
  b.Utilisateurs->SetContexte(contexte);
  {
    const TDelaiAttente delai(std::chrono::seconds(120));
    PonderationTableau(etat, service);
  }
  if (AUtilisateurBanc) b.UtilisateurBanc.Retirer();
  TypeContexteUtilisateurConnecte superviseur;
  superviseur.IdentConnexion = 1;
  superviseur.IdentUtilisateur = 101;
  b.Utilisateurs->SetContexte(superviseur);
}
void Sujet_PonderationTableau200(benchmark::State& etat) {
  PonderationPour(etat, Banc().ClienteBanc.GetService<IServiceCours>(), true);
}
void Reference_PonderationTableau200(benchmark::State& etat) {
  PonderationPour(etat, ClientOctets<IServiceCours>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()),
                  true);
}
// Straight on the service, with no user connected (the administrator's rights): what the argument bytes and the
// guard add.
void EnProcessus_PonderationTableau200(benchmark::State& etat) {
  PonderationPour(etat, Banc().Servie.GetService<IServiceCours>(), false);
}

// A placed simple course of the planning that goes back to its place once taken out of the grid (found once, in
// this process); 0 when none does.
uint32_t CoursAPlacer(int32_t& APlace) {
  static int32_t place = 0;
  static const uint32_t cours = [] {
    TBancServices& b = Banc();
    TRef<IServiceCours> service = b.Servie.GetService<IServiceCours>();
    const int32_t np = b.Xi->ParametresTemps->GetPlacesParSemaine();
    for (uint32_t n : *b.Xi->XiCours) {
      const TypeCours c = *b.Xi->XiCours->Contenu(n);
      if (c.ParenteCours != CoursSimple || !EtatPlace(c.Etat) || c.CoursMobile) continue;
      try {
        uint32_t dest = 0, hors = 0;
        service->ModifierPlace(n, dest, hors, np, APoser, c.DomaineCours, false, false, false, false,
                               DomaineAnneeComplete, TypeDomaine(), false);
        service->ModifierPlace(n, dest, hors, c.Place, Pose, c.DomaineCours, false, false, false, false,
                               DomaineAnneeComplete, TypeDomaine(), false);
        if (dest == n) {
          place = c.Place;
          return n;
        }
      } catch (const std::exception& e) {
        if (std::getenv("KORVO_BANC_TRACE")) std::fprintf(stderr, "cours %u : %s\n", n, e.what());
      }
    }
    return uint32_t{0};
  }();
  APlace = place;
  return cours;
}

void PlacerCours(benchmark::State& etat, TRef<IServiceCours> service) {
  TBancServices& b = Banc();
  int32_t place = 0;
  const uint32_t cours = CoursAPlacer(place);
  if (cours == 0) {
    etat.SkipWithError("aucun cours replaçable");
    return;
  }
  const int32_t np = b.Xi->ParametresTemps->GetPlacesParSemaine();
  const TypeDomaine semaines = b.Xi->XiCours->Contenu(cours)->DomaineCours;
  for (auto _ : etat) {
    uint32_t dest = 0, hors = 0;
    service->ModifierPlace(cours, dest, hors, np, APoser, semaines, false, false, false, false, DomaineAnneeComplete,
                           TypeDomaine(), false);
    service->ModifierPlace(cours, dest, hors, place, Pose, semaines, false, false, false, false, DomaineAnneeComplete,
                           TypeDomaine(), false);
    if (dest != cours) etat.SkipWithError("cours non replacé");
  }
  if (const TypeCours* c = b.Xi->XiCours->Contenu(cours); !c || c->Place != place || !EtatPlace(c->Etat))
    etat.SkipWithError("cours non replacé");
  etat.counters["appels"] =
      benchmark::Counter(2.0 * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}
// For the bench user, whose group holds the course-modification right; the supervisor's context put back after.
void PlacerCoursPourBanc(benchmark::State& etat, TRef<IServiceCours> service) {
  TBancServices& b = Banc();
  b.UtilisateurBanc.Enregistrer();
  TypeContexteUtilisateurConnecte contexte;
  contexte.IdentConnexion = 2;
  contexte.Statut = AutoriseModif;
  contexte.IdentUtilisateur = b.UtilisateurBanc.Ident;
  b.Utilisateurs->SetContexte(contexte);
  {
    const TDelaiAttente delai(std::chrono::seconds(120));
    PlacerCours(etat, service);
  }
  b.UtilisateurBanc.Retirer();
  TypeContexteUtilisateurConnecte superviseur;
  superviseur.IdentConnexion = 1;
  superviseur.IdentUtilisateur = 101;
  b.Utilisateurs->SetContexte(superviseur);
}
void Sujet_ModifierPlace(benchmark::State& etat) {
  PlacerCoursPourBanc(etat, Banc().ClienteBanc.GetService<IServiceCours>());
}
void Reference_ModifierPlace(benchmark::State& etat) {
  PlacerCoursPourBanc(etat,
                      ClientOctets<IServiceCours>(&Banc().Servie, {}, Banc().Net.GetContexteSerialisation().get()));
}

BENCHMARK(Sujet_RenommerTableau300)->Name("Sujet/RenommerTableau300")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_RenommerUnAUn300)->Name("Reference/RenommerUnAUn300")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_RenommerUn)->Name("Sujet/RenommerUn")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_RenommerUn)->Name("Reference/RenommerUn")->Unit(benchmark::kMicrosecond);
BENCHMARK(Sujet_LectureRapport4Kio)->Name("Sujet/LectureRapport4Kio")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_LectureRapport4Kio)->Name("Reference/LectureRapport4Kio")->Unit(benchmark::kMicrosecond);
BENCHMARK(Sujet_EcritureCompteur)->Name("Sujet/EcritureCompteur")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_EcritureCompteur)->Name("Reference/EcritureCompteur")->Unit(benchmark::kMicrosecond);
BENCHMARK(SujetSansCommit_EcritureCompteur)->Name("SujetSansCommit/EcritureCompteur")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReferenceSansCommit_EcritureCompteur)
    ->Name("ReferenceSansCommit/EcritureCompteur")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Sujet_PonderationTableau200)->Name("Sujet/PonderationTableau200")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_PonderationTableau200)->Name("Reference/PonderationTableau200")->Unit(benchmark::kMillisecond);
BENCHMARK(EnProcessus_PonderationTableau200)->Name("EnProcessus/PonderationTableau200")->Unit(benchmark::kMillisecond);
BENCHMARK(Sujet_ModifierPlace)->Name("Sujet/ModifierPlace")->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ModifierPlace)->Name("Reference/ModifierPlace")->Unit(benchmark::kMillisecond);
// Last: each of its rounds leaves a new course in the planning the other cases work on.
BENCHMARK(Sujet_CreerCours3Ressources)->Name("Sujet/CreerCours3Ressources")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_CreerCours3Ressources)->Name("Reference/CreerCours3Ressources")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
