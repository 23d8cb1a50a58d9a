// Deleting 300 courses that carry cancelled lessons, roll calls or booking requests, by the course service with the
// entity services of a served base's local-service registry (Sujet/Suppression300: IServiceCours.SupprimerTableau over
// all weeks, the cancellations unlinked, the roll calls deleted and the requests refused through their services)
// against the same articles changed and deleted straight in the tables (Reference/Suppression300: the courses' family,
// curriculum and resource relations, place wishes, protections and the courses deleted, the cancellations unlinked,
// the roll calls deleted, the requests refused and unlinked). Both sides work in one transaction on the same base,
// rolled back at the end of each round. Two generated plannings: 600 courses (small) and 6,000 (large); the courses
// that carry none of them get a roll call for their first week, so that each deletion has its entity to go through.
//
// Detaching 200 people (100 students, 100 guardians) from the sent letters and SMS about them or sent to them, by the
// sent-letter and sent-SMS services' GererSuppressionCibleOuDestinataire (Sujet/Detachement200) against the same keyed
// searches and updates made straight on the tables (Reference/Detachement200), in one transaction rolled back at the
// end of each round. 2,000, 20,000 and 200,000 letters, as many SMS, each about one of the 1,000 students of a
// generated planning and sent to one of their guardians.
//
// Entering absence periods for 100 students (Sujet/Absences: IServiceAbsenceEleve.AjouterPeriode for each period,
// each merged with the student's absences of the same reason that it touches or overlaps, cutting those of other
// reasons and cut around the locked weeks) against the same periods applied to one interval map per student, the
// result then written straight to the absence table (Reference/Absences). One transaction each side, rolled back at the
// end of each round; 200, 2,000 and 20,000 random periods of one place to two weeks over three reasons, over the
// generated planning's own absences, with weeks 4, 9-10 and 51 locked. Before the first round both sides' absences are
// compared, and the run stops when they differ.
//
// Generating the grading services of every course of a generated planning whose classes have two open grading periods
// (Sujet/GenerationNotation: IServiceServiceNotation.GenerationAutomatique over all the courses) against the same
// services, parent links, resource links, period links, modules with their period links and module placements created
// straight in the tables (Reference/GenerationNotation), both in one transaction rolled back at the end of each round.
// 500 and 2,000 courses. Before the first round both sides' new records are compared, and the run stops when they
// differ.
//
// Closing the grading periods that have ended (Sujet/Cloture: IServicePeriodeNotation.CloturerPeriodesEcoulees, the
// service's clock set past every end) against the same closing flags written straight in the relation table
// (Reference/Cloture). One transaction each side, rolled back at the end of each round; 1,000 and 5,000 (class,
// grading period) relations over the classes of a generated planning, all marked for the automatic closing, every
// third with its own end. Before the first round both sides' relations are compared, and the run stops when they
// differ.
//
// Duplicating a curriculum (Sujet/DuplicationCursus: IServiceCursus.Dupliquer, its copy name, its modules through the
// label clash test, its subject rows with each choice label copied once and their quotas, its families) against the
// same rows copied straight in the tables (Reference/DuplicationCursus). One transaction each side, rolled back at the
// end of each round; curricula of 10, 40 and 160 subject rows (every other one elective, two per label, two quotas
// each) with 5 modules of 8 rows. Before the first round both sides' copies are compared, and the run stops when they
// differ. Target: within 3x.
//
// Creating 300 teachers (Sujet/CreationProfesseurs: IServiceProfesseur.Creer for each, the resource with its
// credential, quota article, default places and link to itself) against the same rows created straight in the tables
// (Reference/CreationProfesseurs). One transaction each side, rolled back at the end of each round; generated plannings
// of 600 and 6,000 courses, teachers' default places two unavailable and one wished. Before the first round both
// sides' row counts per table are compared, and the run stops when they differ. Target: within 3x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "TransactionsEssai.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/entites/ImplServiceZK_PeriodeNotation.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Resultat.h"

namespace {

using namespace korvo;

constexpr size_t kSuppressions = 300;

struct TBancEntites {
  explicit TBancEntites(int32_t ACours) {
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(*Xi, TProfilPlanning::Echelle(ACours));
      ChoisirCours();
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
  }
  ~TBancEntites() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The simple, free, unlocked courses, those that carry a cancellation, roll call or request first; a roll call for
  // those of the first kSuppressions that carry none.
  void ChoisirCours() {
    TBaseXiZK& b = *Xi;
    const TypeDomaine verrou = b.ParametresTemps->GetDomaineVerrouillage();
    std::vector<uint32_t> porteurs, autres;
    for (uint32_t n : b.XiCours->Numeros()) {
      const TypeCours* c = b.XiCours->Contenu(n);
      if (c->ParenteCours != CoursSimple || c->Etat == Impose || c->Etat == TjsPose || c->Protection != AccesLibre ||
          !(c->DomaineCours * verrou).EstVide() || c->DomaineCours.EstVide())
        continue;
      const bool porteur = !b.XiAnnulationCours->ChercherParNumeroCours(n).empty() ||
                           !b.XiAppel->ChercherParNumeroCours(n).empty() ||
                           !b.XiDemandeReservation->ChercherParNumeroCours(n).empty();
      (porteur ? porteurs : autres).push_back(n);
    }
    Cours = porteurs;
    for (size_t i = 0; Cours.size() < kSuppressions && i < autres.size(); ++i) {
      const uint32_t n = autres[i];
      b.XiAppel->CreerArticle(TypeAppel{0, n, b.XiCours->Contenu(n)->DomaineCours.PremiereSemaine()});
      Cours.push_back(n);
    }
    Cours.resize(std::min(Cours.size(), kSuppressions));
  }

  // The same articles, straight in the tables.
  void SuppressionDirecte() {
    TBaseXiZK& b = *Xi;
    for (uint32_t n : Cours) {
      for (uint32_t r : b.XiRelationFamille->ListeRelationsDeElement(n, GF_Cours)) b.XiRelationFamille->Supprimer(r);
      for (uint32_t r : b.XiRelationCoursCursus->ChercherNumeros(n)) b.XiRelationCoursCursus->Supprimer(r);
      for (uint32_t r : b.XiRelationCours->ChercherParNumeroCours(n)) {
        for (uint32_t l : b.XiRelationDemandeReservationRelationCours->ChercherParNumeroRelationCours(r))
          b.XiRelationDemandeReservationRelationCours->Supprimer(l);
        b.XiRelationCours->Supprimer(r);
      }
      for (uint32_t d : b.XiDisponibiliteCours->ChercherParNumeroCours(n)) b.XiDisponibiliteCours->Supprimer(d);
      for (uint32_t p : b.XiProtectionCours->ChercherParNumeroCours(n)) b.XiProtectionCours->Supprimer(p);
      for (uint32_t a : b.XiAnnulationCours->ChercherParNumeroCours(n)) {
        TypeAnnulationCours annulation = *b.XiAnnulationCours->Contenu(a);
        annulation.NumeroCours = 0;
        b.XiAnnulationCours->ModifierArticle(a, annulation);
      }
      for (uint32_t a : b.XiAppel->ChercherParNumeroCours(n)) b.XiAppel->Supprimer(a);
      for (uint32_t d : b.XiDemandeReservation->ChercherParNumeroCours(n)) {
        TypeDemandeReservation demande = *b.XiDemandeReservation->Contenu(d);
        demande.EtatDemande = tdrDemandeRefusee;
        demande.NumeroCours = 0;
        b.XiDemandeReservation->ModifierArticle(d, demande);
      }
      b.XiCours->Supprimer(n);
    }
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  std::vector<uint32_t> Cours;
};

// Each fixture once per type and size, built at its first benchmark (the preparation's comparison in its Ecart);
// main drops them all before the foundation goes.
std::vector<std::function<void()>>& Liberations() {
  static std::vector<std::function<void()>> liberations;
  return liberations;
}
template <class B>
B& BancDe(int64_t ATaille) {
  static std::map<int64_t, std::unique_ptr<B>> bancs;
  static const bool inscrit = (Liberations().push_back([] { bancs.clear(); }), true);
  std::ignore = inscrit;
  std::unique_ptr<B>& banc = bancs[ATaille];
  if (!banc) banc = std::make_unique<B>(static_cast<int32_t>(ATaille));
  return *banc;
}

void Sujet_Suppression300(benchmark::State& state) {
  TBancEntites& banc = BancDe<TBancEntites>(state.range(0));
  TRef<IServiceCours> cours = banc.Services->GetService<IServiceCours>();
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    try {
      const TRef<IResultat> r = cours->SupprimerTableau(banc.Cours, TypeDomaine::Intervalle(1, NombreSemainesAnnee),
                                                        false, false, false, 0, OOT_AnnulerSiErreur);
      if (r && r->EstErreur()) throw EResultat(r);
    } catch (const EResultat& e) {
      t->Rollback();
      state.SkipWithError(TexteComplet(e.Resultat().get()).c_str());
      break;
    }
    t->Rollback();
  }
  state.counters["cours"] = static_cast<double>(banc.Cours.size());
}

void Reference_Suppression300(benchmark::State& state) {
  TBancEntites& banc = BancDe<TBancEntites>(state.range(0));
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.SuppressionDirecte();
    t->Rollback();
  }
  state.counters["cours"] = static_cast<double>(banc.Cours.size());
}

BENCHMARK(Sujet_Suppression300)->Name("Sujet/Suppression300")->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_Suppression300)
    ->Name("Reference/Suppression300")
    ->Arg(600)
    ->Arg(6000)
    ->Unit(benchmark::kMillisecond);

// ---- Detaching people from the sent letters and SMS ----

constexpr size_t kDetaches = 200;

struct TBancDetachement {
  explicit TBancDetachement(int32_t AEnvois) {
    TBaseXiZK& b = *Xi;
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(b, TProfilPlanning::Echelle(2000));
      const auto enVecteur = [](const TypeListeCardinal& ANumeros) {
        std::vector<uint32_t> v;
        for (int32_t i = 0; i < ANumeros.Count(); ++i) v.push_back(ANumeros[i]);
        return v;
      };
      const std::vector<uint32_t> eleves = enVecteur(b.XiEleve->Numeros());
      const std::vector<uint32_t> responsables = enVecteur(b.XiResponsable->Numeros());
      for (int32_t i = 0; i < AEnvois; ++i) {
        const uint32_t eleve = eleves[i % eleves.size()], responsable = responsables[i % responsables.size()];
        TypeLettreEnvoyeeCP lettre;
        b.XiLettreEnvoyee->InitialiserArticle(lettre);
        lettre._GenreCible = GenreIndividuVersEntier(GI_Etudiant);
        lettre.NomCible = "Eleve";
        lettre.NumeroCible = eleve;
        lettre._GenreDestinataire = GenreIndividuVersEntier(GI_Parent);
        lettre.NomDestinataire = "Responsable";
        lettre.NumeroDestinataire = responsable;
        lettre.DateEnvoi = TDateTime(46000 + i % 300);
        b.XiLettreEnvoyee->CreerArticle(lettre);
        TypeSMSEnvoyeCP sms;
        b.XiSMSEnvoye->InitialiserArticle(sms);
        sms.PNSMID = std::to_string(100000000000 + i) + "0" + std::to_string(100000000 + i);
        sms._GenreCible = lettre._GenreCible;
        sms.NomCible = lettre.NomCible;
        sms.NumeroCible = eleve;
        sms._GenreDestinataire = lettre._GenreDestinataire;
        sms.NomDestinataire = lettre.NomDestinataire;
        sms.TelDestinataire = "+33600000000";
        sms.NumeroDestinataire = responsable;
        sms.DateEnvoi = lettre.DateEnvoi;
        sms.Texte = "Bonjour";
        b.XiSMSEnvoye->CreerArticle(sms);
      }
      t->Commit();
      for (size_t i = 0; i < kDetaches / 2; ++i) {
        Personnes.emplace_back(GI_Etudiant, eleves[i * eleves.size() / (kDetaches / 2)]);
        Personnes.emplace_back(GI_Parent, responsables[i * responsables.size() / (kDetaches / 2)]);
      }
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
  }
  ~TBancDetachement() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The same searches and updates, straight in the tables.
  template <class TTable>
  static void Detacher(TTable& AXi, TypeGenreIndividu AGenre, uint32_t ANumero) {
    for (uint32_t n : AXi.ChercherParDestinataire(ANumero, AGenre)) {
      auto article = *AXi.Contenu(n);
      article.NumeroDestinataire = 0;
      AXi.ModifierArticle(n, article);
    }
    for (uint32_t n : AXi.ChercherParCible(ANumero, AGenre)) {
      auto article = *AXi.Contenu(n);
      article.NumeroCible = 0;
      AXi.ModifierArticle(n, article);
    }
  }
  void DetachementDirect() {
    for (const auto& [genre, numero] : Personnes) {
      Detacher(*Xi->XiLettreEnvoyee, genre, numero);
      Detacher(*Xi->XiSMSEnvoye, genre, numero);
    }
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  std::vector<std::pair<TypeGenreIndividu, uint32_t>> Personnes;
};

void Sujet_Detachement200(benchmark::State& state) {
  TBancDetachement& banc = BancDe<TBancDetachement>(state.range(0));
  TRef<IServiceLettreEnvoyee> lettres = ServiceLettreEnvoyee(*banc.Xi);
  TRef<IServiceSMSEnvoye> sms = ServiceSMSEnvoye(*banc.Xi);
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    for (const auto& [genre, numero] : banc.Personnes) {
      lettres->GererSuppressionCibleOuDestinataire(genre, numero);
      sms->GererSuppressionCibleOuDestinataire(genre, numero);
    }
    t->Rollback();
  }
  state.counters["envois"] = static_cast<double>(state.range(0));
}

void Reference_Detachement200(benchmark::State& state) {
  TBancDetachement& banc = BancDe<TBancDetachement>(state.range(0));
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.DetachementDirect();
    t->Rollback();
  }
  state.counters["envois"] = static_cast<double>(state.range(0));
}

BENCHMARK(Sujet_Detachement200)
    ->Name("Sujet/Detachement200")
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_Detachement200)
    ->Name("Reference/Detachement200")
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

// ---- Entering absence periods ----

constexpr size_t kElevesAbsents = 100;

// One period entered: the student, its first and last (week, place), the reason.
struct TPeriode {
  uint32_t Eleve, Semaine1;
  int32_t Place1;
  uint32_t Semaine2;
  int32_t Place2;
  uint32_t Motif;
};

struct TBancAbsences {
  explicit TBancAbsences(int32_t APeriodes) {
    TBaseXiZK& b = *Xi;
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(b, TProfilPlanning::Echelle(600));
      b.ParametresTemps->SetDomaineVerrouillage(TypeDomaine::Semaine(4) + TypeDomaine::Intervalle(9, 10) +
                                                TypeDomaine::Semaine(51));
      for (const char* libelle : {"Banc maladie", "Banc retard", "Banc sortie"}) {
        TypeMotifAbsence m;
        b.XiMotifAbsence->InitialiserArticle(m);
        m.Libelle = libelle;
        Motifs.push_back(b.XiMotifAbsence->CreerArticle(m));
      }
      t->Commit();
    }
    Places = b.ParametresTemps->GetPlacesParSemaine();
    std::vector<uint32_t> eleves;
    for (uint32_t n : b.XiEleve->Numeros()) eleves.push_back(n);
    if (eleves.size() < kElevesAbsents) return;
    // The periods: one place to two weeks long, the first reason twice as often as each other one.
    std::mt19937 alea(2026);
    const int32_t annee = NombreSemainesAnnee * Places;
    for (int32_t i = 0; i < APeriodes; ++i) {
      const uint32_t eleve = eleves[static_cast<size_t>(i) % kElevesAbsents * eleves.size() / kElevesAbsents];
      const int32_t debut = std::uniform_int_distribution<int32_t>(0, annee - 1)(alea);
      const int32_t fin = std::min(annee - 1, debut + std::uniform_int_distribution<int32_t>(0, 2 * Places)(alea));
      const uint32_t motif =
          Motifs[static_cast<size_t>(std::max(0, std::uniform_int_distribution<int32_t>(-1, 2)(alea)))];
      Periodes.push_back({eleve, static_cast<uint32_t>(debut / Places + 1), debut % Places,
                          static_cast<uint32_t>(fin / Places + 1), fin % Places, motif});
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    Ecart = Comparer();
  }
  ~TBancAbsences() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // A place as its rank in the year (week 1, place 0 is 0).
  int32_t Rang(uint32_t ASemaine, int32_t APlace) const { return static_cast<int32_t>(ASemaine - 1) * Places + APlace; }

  // The same periods on one interval map per student (first rank → last rank and reason), then the touched students'
  // absences replaced by those of their map, straight in the table.
  void AbsencesDirectes() {
    TBaseXiZK& b = *Xi;
    const TypeDomaine verrou = b.ParametresTemps->GetDomaineVerrouillage();
    std::map<uint32_t, std::map<int32_t, std::pair<int32_t, uint32_t>>> cartes;
    for (const TPeriode& p : Periodes) {
      auto [carte, nouvelle] = cartes.try_emplace(p.Eleve);
      if (nouvelle)
        for (uint32_t n : b.XiAbsenceEleve->ChercherParEleve(p.Eleve)) {
          const TypeAbsenceEleve& a = *b.XiAbsenceEleve->Contenu(n);
          carte->second[Rang(a.SemaineDebut, a.PlaceDebut)] = {Rang(a.SemaineFin, a.PlaceFin), a.NumeroMotifAbsence};
        }
      // The pieces of the period between the locked weeks.
      for (uint32_t semaine = p.Semaine1; semaine <= p.Semaine2;) {
        if (verrou.Contient(static_cast<int32_t>(semaine))) {
          ++semaine;
          continue;
        }
        uint32_t derniere = semaine;
        while (derniere < p.Semaine2 && !verrou.Contient(static_cast<int32_t>(derniere + 1))) ++derniere;
        const int32_t debut = semaine == p.Semaine1 ? Rang(semaine, p.Place1) : Rang(semaine, 0);
        const int32_t fin = derniere == p.Semaine2 ? Rang(derniere, p.Place2) : Rang(derniere, Places - 1);
        Fusionner(carte->second, debut, fin, p.Motif);
        semaine = derniere + 1;
      }
    }
    for (const auto& [eleve, carte] : cartes) {
      for (uint32_t n : b.XiAbsenceEleve->ChercherParEleve(eleve)) b.XiAbsenceEleve->Supprimer(n);
      for (const auto& [debut, finEtMotif] : carte) {
        TypeAbsenceEleve a;
        b.XiAbsenceEleve->InitialiserArticle(a);
        a.NumeroEleve = eleve;
        a.SemaineDebut = static_cast<uint32_t>(debut / Places + 1);
        a.PlaceDebut = debut % Places;
        a.SemaineFin = static_cast<uint32_t>(finEtMotif.first / Places + 1);
        a.PlaceFin = finEtMotif.first % Places;
        a.NumeroMotifAbsence = finEtMotif.second;
        b.XiAbsenceEleve->CreerArticle(a);
      }
    }
  }
  // [ADebut, AFin] of reason AMotif over the map: the intervals of that reason that it touches or overlaps are
  // absorbed, those of other reasons keep their parts outside it.
  static void Fusionner(std::map<int32_t, std::pair<int32_t, uint32_t>>& ACarte, int32_t ADebut, int32_t AFin,
                        uint32_t AMotif) {
    auto it = ACarte.lower_bound(ADebut);
    if (it != ACarte.begin() && std::prev(it)->second.first >= ADebut - 1) --it;
    std::vector<std::tuple<int32_t, int32_t, uint32_t>> restes;
    while (it != ACarte.end() && it->first <= AFin + 1) {
      const auto [debut, finEtMotif] = *it;
      const auto [fin, motif] = finEtMotif;
      if (motif == AMotif) {
        ADebut = std::min(ADebut, debut);
        AFin = std::max(AFin, fin);
      } else if (debut <= AFin && fin >= ADebut) {
        if (debut < ADebut) restes.emplace_back(debut, ADebut - 1, motif);
        if (fin > AFin) restes.emplace_back(AFin + 1, fin, motif);
      } else {
        ++it;
        continue;
      }
      it = ACarte.erase(it);
    }
    for (const auto& [debut, fin, motif] : restes) ACarte[debut] = {fin, motif};
    ACarte[ADebut] = {AFin, AMotif};
  }

  // The absences of the table, in order.
  std::set<std::tuple<uint32_t, uint32_t, int32_t, uint32_t, int32_t, uint32_t>> Absences() const {
    std::set<std::tuple<uint32_t, uint32_t, int32_t, uint32_t, int32_t, uint32_t>> absences;
    for (uint32_t n : Xi->XiAbsenceEleve->Numeros()) {
      const TypeAbsenceEleve& a = *Xi->XiAbsenceEleve->Contenu(n);
      absences.emplace(a.NumeroEleve, a.SemaineDebut, a.PlaceDebut, a.SemaineFin, a.PlaceFin, a.NumeroMotifAbsence);
    }
    return absences;
  }

  // Both sides give the same absences (checked once).
  std::string Comparer() {
    if (Periodes.empty()) return "planning sans assez d'élèves";
    TRef<IServiceAbsenceEleve> service = ServiceAbsenceEleve(*Xi);
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    for (const TPeriode& p : Periodes)
      service->AjouterPeriode(p.Eleve, p.Semaine1, p.Place1, p.Semaine2, p.Place2, false, p.Motif);
    const auto parLeService = Absences();
    t->Rollback();
    t = Xi->CreerTransaction(false);
    AbsencesDirectes();
    const auto directes = Absences();
    t->Rollback();
    return parLeService == directes ? std::string() : "les absences du service et de la référence diffèrent";
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  std::vector<uint32_t> Motifs;
  std::vector<TPeriode> Periodes;
  int32_t Places = 0;
  std::string Ecart;  // what the comparison found
};

void Sujet_Absences(benchmark::State& state) {
  TBancAbsences& banc = BancDe<TBancAbsences>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  TRef<IServiceAbsenceEleve> service = ServiceAbsenceEleve(*banc.Xi);
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    for (const TPeriode& p : banc.Periodes)
      service->AjouterPeriode(p.Eleve, p.Semaine1, p.Place1, p.Semaine2, p.Place2, false, p.Motif);
    t->Rollback();
  }
  state.counters["periodes"] = static_cast<double>(banc.Periodes.size());
}

void Reference_Absences(benchmark::State& state) {
  TBancAbsences& banc = BancDe<TBancAbsences>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.AbsencesDirectes();
    t->Rollback();
  }
  state.counters["periodes"] = static_cast<double>(banc.Periodes.size());
}

BENCHMARK(Sujet_Absences)->Name("Sujet/Absences")->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_Absences)
    ->Name("Reference/Absences")
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// ---- Generating the grading services of the courses ----

// The records a generation adds, in number order, Ident cleared, the numbers of the services and modules it made
// replaced by their rank among them marked with kRang, so that two runs compare whatever numbers they were given.
constexpr uint32_t kRang = 0x80000000u;
struct TAjoutsNotation {
  std::vector<TypeModuleNotation> Modules;
  std::vector<TypeRelationPeriodeNotationModuleNotation> PeriodesModules;
  std::vector<TypeServiceNotation> Services;
  std::vector<TypeRelationServicesNotation> Peres;
  std::vector<TypeRelationRessourceServiceNotation> Ressources;
  std::vector<TypeRelationPeriodeNotationServiceNotation> Periodes;
  std::vector<TypeRelationServiceNotationModuleNotation> Places;
  bool operator==(const TAjoutsNotation&) const = default;
};

struct TBancNotation {
  explicit TBancNotation(int32_t ACours) {
    TBaseXiZK& b = *Xi;
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(b, TProfilPlanning::Echelle(ACours));
      // Two open semesters on every class.
      TypeCalendrierNotation calendrier;
      b.XiCalendrierNotation->InitialiserArticle(calendrier);
      calendrier.Libelle = "Semestres";
      const uint32_t c = b.XiCalendrierNotation->CreerArticle(calendrier);
      for (const char* libelle : {"Semestre 1", "Semestre 2"}) {
        TypePeriodeNotation periode;
        b.XiPeriodeNotation->InitialiserArticle(periode);
        periode.Libelle = libelle;
        periode.NumeroCalendrierNotation = c;
        const uint32_t p = b.XiPeriodeNotation->CreerArticle(periode);
        for (uint32_t r : b.XiRessource->Numeros()) {
          if (b.XiRessource->GetGenre(r) != TypeGenreRessource::Classe) continue;
          TypeRelationRessourcePeriodeNotation lien;
          b.XiRelationRessourcePeriodeNotation->InitialiserArticle(lien);
          lien.NumeroRessource = r;
          lien.NumeroPeriodeNotation = p;
          b.XiRelationRessourcePeriodeNotation->CreerArticle(lien);
        }
      }
      t->Commit();
    }
    for (uint32_t n : b.XiCours->Numeros()) Cours.push_back(n);
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    Ecart = Preparer();
  }
  ~TBancNotation() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The numbers each table holds, before a run.
  struct TAvant {
    std::set<uint32_t> Modules, PeriodesModules, Services, Peres, Ressources, Periodes, Places;
  };
  template <class TTable>
  static std::set<uint32_t> NumerosDe(TTable& AXi) {
    std::set<uint32_t> numeros;
    for (uint32_t n : AXi.Numeros()) numeros.insert(n);
    return numeros;
  }
  TAvant Avant() const {
    TBaseXiZK& b = *Xi;
    return {NumerosDe(*b.XiModuleNotation),
            NumerosDe(*b.XiRelationPeriodeNotationModuleNotation),
            NumerosDe(*b.XiServiceNotation),
            NumerosDe(*b.XiRelationServicesNotation),
            NumerosDe(*b.XiRelationRessourceServiceNotation),
            NumerosDe(*b.XiRelationPeriodeNotationServiceNotation),
            NumerosDe(*b.XiRelationServiceNotationModuleNotation)};
  }
  // The records of the table that are not in AAvant, in number order, Ident cleared.
  template <class TTable>
  static auto Nouveaux(TTable& AXi, const std::set<uint32_t>& AAvant) {
    std::vector<std::remove_cvref_t<decltype(*AXi.Contenu(0u))>> articles;
    for (uint32_t n : NumerosDe(AXi))
      if (!AAvant.contains(n)) {
        articles.push_back(*AXi.Contenu(n));
        articles.back().Ident = 0;
      }
    return articles;
  }
  // What was added since AAvant, the new services and modules given by their marked rank, the others kept.
  TAjoutsNotation Ajouts(const TAvant& AAvant) const {
    TBaseXiZK& b = *Xi;
    std::map<uint32_t, uint32_t> modules, services;
    for (uint32_t n : NumerosDe(*b.XiModuleNotation))
      if (!AAvant.Modules.contains(n)) modules.emplace(n, kRang | static_cast<uint32_t>(modules.size()));
    for (uint32_t n : NumerosDe(*b.XiServiceNotation))
      if (!AAvant.Services.contains(n)) services.emplace(n, kRang | static_cast<uint32_t>(services.size()));
    const auto rang = [](const std::map<uint32_t, uint32_t>& ARangs, uint32_t& ANumero) {
      if (const auto it = ARangs.find(ANumero); it != ARangs.end()) ANumero = it->second;
    };
    TAjoutsNotation a{Nouveaux(*b.XiModuleNotation, AAvant.Modules),
                      Nouveaux(*b.XiRelationPeriodeNotationModuleNotation, AAvant.PeriodesModules),
                      Nouveaux(*b.XiServiceNotation, AAvant.Services),
                      Nouveaux(*b.XiRelationServicesNotation, AAvant.Peres),
                      Nouveaux(*b.XiRelationRessourceServiceNotation, AAvant.Ressources),
                      Nouveaux(*b.XiRelationPeriodeNotationServiceNotation, AAvant.Periodes),
                      Nouveaux(*b.XiRelationServiceNotationModuleNotation, AAvant.Places)};
    for (auto& l : a.PeriodesModules) rang(modules, l.NumeroModuleNotation);
    for (auto& l : a.Peres) {
      rang(services, l.NumeroFils);
      rang(services, l.NumeroPere);
    }
    for (auto& l : a.Ressources) rang(services, l.NumeroServiceNotation);
    for (auto& l : a.Periodes) rang(services, l.NumeroServiceNotation);
    for (auto& l : a.Places) {
      rang(services, l.NumeroServiceNotation);
      rang(services, l.NumeroServicePere);
      rang(modules, l.NumeroModuleNotation);
    }
    return a;
  }

  // The generation by the service, any failure cancelling it; the number of services it made.
  int32_t Generation() {
    const TRef<IResultat> r =
        ServiceServiceNotation(*Xi)->GenerationAutomatique(Cours, TOGSN_CreerServiceTD, OOT_AnnulerSiErreur);
    if (r && r->EstErreur()) throw EResultat(r);
    return static_cast<int32_t>(Xi->XiServiceNotation->Nombre()) - ServicesAvant;
  }

  // The records of Attendus created straight in the tables, marked ranks turned into the numbers given.
  void CreationDirecte() {
    TBaseXiZK& b = *Xi;
    std::vector<uint32_t> modules, services;
    modules.reserve(Attendus.Modules.size());
    services.reserve(Attendus.Services.size());
    const auto numero = [](const std::vector<uint32_t>& ANumeros, uint32_t ANumero) {
      return (ANumero & kRang) != 0 ? ANumeros[ANumero & ~kRang] : ANumero;
    };
    for (const TypeModuleNotation& m : Attendus.Modules) modules.push_back(b.XiModuleNotation->CreerArticle(m));
    for (TypeRelationPeriodeNotationModuleNotation l : Attendus.PeriodesModules) {
      l.NumeroModuleNotation = numero(modules, l.NumeroModuleNotation);
      b.XiRelationPeriodeNotationModuleNotation->CreerArticle(l);
    }
    for (const TypeServiceNotation& s : Attendus.Services) services.push_back(b.XiServiceNotation->CreerArticle(s));
    for (TypeRelationServicesNotation l : Attendus.Peres) {
      l.NumeroFils = numero(services, l.NumeroFils);
      l.NumeroPere = numero(services, l.NumeroPere);
      b.XiRelationServicesNotation->CreerArticle(l);
    }
    for (TypeRelationRessourceServiceNotation l : Attendus.Ressources) {
      l.NumeroServiceNotation = numero(services, l.NumeroServiceNotation);
      b.XiRelationRessourceServiceNotation->CreerArticle(l);
    }
    for (TypeRelationPeriodeNotationServiceNotation l : Attendus.Periodes) {
      l.NumeroServiceNotation = numero(services, l.NumeroServiceNotation);
      b.XiRelationPeriodeNotationServiceNotation->CreerArticle(l);
    }
    for (TypeRelationServiceNotationModuleNotation l : Attendus.Places) {
      l.NumeroServiceNotation = numero(services, l.NumeroServiceNotation);
      l.NumeroServicePere = numero(services, l.NumeroServicePere);
      l.NumeroModuleNotation = numero(modules, l.NumeroModuleNotation);
      b.XiRelationServiceNotationModuleNotation->CreerArticle(l);
    }
  }

  // The service's additions, then the same created straight, compared (checked once).
  std::string Preparer() {
    ServicesAvant = static_cast<int32_t>(Xi->XiServiceNotation->Nombre());
    const TAvant avant = Avant();
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    try {
      Crees = Generation();
    } catch (const Exception& e) {
      t->Rollback();
      return e.Message();
    }
    Attendus = Ajouts(avant);
    t->Rollback();
    if (Attendus.Services.empty()) return "aucun service généré";
    t = Xi->CreerTransaction(false);
    CreationDirecte();
    const TAjoutsNotation directs = Ajouts(avant);
    t->Rollback();
    return directs == Attendus ? std::string() : "les ajouts du service et de la référence diffèrent";
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  std::vector<uint32_t> Cours;
  TAjoutsNotation Attendus;
  int32_t ServicesAvant = 0, Crees = 0;
  std::string Ecart;  // what the comparison found
};

// The counters of both sides: courses, the records made; items are courses, for the time per course.
void CompterNotation(benchmark::State& state, const TBancNotation& ABanc) {
  const TAjoutsNotation& a = ABanc.Attendus;
  state.counters["cours"] = static_cast<double>(ABanc.Cours.size());
  state.counters["services"] = static_cast<double>(a.Services.size());
  state.counters["liens"] = static_cast<double>(a.Ressources.size() + a.Periodes.size() + a.Peres.size());
  state.counters["modules"] = static_cast<double>(a.Modules.size());
  state.counters["places"] = static_cast<double>(a.Places.size());
  state.SetItemsProcessed(static_cast<int64_t>(ABanc.Cours.size()) * state.iterations());
}

void Sujet_GenerationNotation(benchmark::State& state) {
  TBancNotation& banc = BancDe<TBancNotation>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    try {
      if (banc.Generation() != banc.Crees) throw Exception("nombre de services générés différent");
    } catch (const Exception& e) {
      t->Rollback();
      state.SkipWithError(e.Message().c_str());
      break;
    }
    t->Rollback();
  }
  CompterNotation(state, banc);
}

void Reference_GenerationNotation(benchmark::State& state) {
  TBancNotation& banc = BancDe<TBancNotation>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.CreationDirecte();
    t->Rollback();
  }
  CompterNotation(state, banc);
}

BENCHMARK(Sujet_GenerationNotation)
    ->Name("Sujet/GenerationNotation")
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_GenerationNotation)
    ->Name("Reference/GenerationNotation")
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

// ---- Closing the grading periods that have ended ----

struct TBancCloture {
  explicit TBancCloture(int32_t ARelations) {
    TBaseXiZK& b = *Xi;
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(b, TProfilPlanning::Echelle(2000));
      std::vector<uint32_t> classes;
      for (uint32_t n : b.XiRessource->Numeros())
        if (b.XiRessource->Contenu(n)->Genre == korvo::Classe) classes.push_back(n);
      if (classes.empty()) return;
      const TDateTime premiere = b.ParametresTemps->GetPremiereDate();
      Aujourdhui = DatePart(premiere + 300.0);
      TypeCalendrierNotation calendrier;
      b.XiCalendrierNotation->InitialiserArticle(calendrier);
      calendrier.Libelle = "Banc";
      const uint32_t numeroCalendrier = b.XiCalendrierNotation->CreerArticle(calendrier);
      // As many periods as needed for ARelations, each attached to every class, all ended before today.
      uint32_t periode = 0;
      for (int32_t i = 0; i < ARelations; ++i) {
        const size_t rang = static_cast<size_t>(i);
        if (rang % classes.size() == 0) {
          TypePeriodeNotation p;
          b.XiPeriodeNotation->InitialiserArticle(p);
          p.Libelle = "Banc " + std::to_string(rang / classes.size() + 1);
          p.NumeroCalendrierNotation = numeroCalendrier;
          p.DateDebut = premiere + static_cast<double>(rang / classes.size() % 200);
          p.DateFin = p.DateDebut + 60.0;
          periode = b.XiPeriodeNotation->CreerArticle(p);
        }
        TypeRelationRessourcePeriodeNotation r;
        b.XiRelationRessourcePeriodeNotation->InitialiserArticle(r);
        r.NumeroRessource = classes[rang % classes.size()];
        r.NumeroPeriodeNotation = periode;
        r.EstClotureAuto = true;
        if (i % 3 == 0) r.DateFin = Aujourdhui - 1.0;
        b.XiRelationRessourcePeriodeNotation->CreerArticle(r);
      }
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    dynamic_cast<TServicePeriodeNotation&>(*ServicePeriodeNotation(b)).SetHorloge([this] { return Aujourdhui + 0.5; });
    Ecart = Comparer();
  }
  ~TBancCloture() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The same flags, straight in the table: a relation marked for it whose end (its own, else its period's) is before
  // today is closed.
  void ClotureDirecte() {
    TBaseXiZK& b = *Xi;
    TXiRelationRessourcePeriodeNotation& xi = *b.XiRelationRessourcePeriodeNotation;
    for (uint32_t n : xi.Numeros()) {
      const TypeRelationRessourcePeriodeNotation& lue = *xi.Contenu(n);
      if (!lue.EstClotureAuto || lue.EstCloture) continue;
      const TDateTime fin =
          lue.DateFin.Valeur() != 0 ? lue.DateFin : b.XiPeriodeNotation->Contenu(lue.NumeroPeriodeNotation)->DateFin;
      if (fin.Valeur() == 0 || DatePart(fin) >= Aujourdhui) continue;
      TypeRelationRessourcePeriodeNotation r = lue;
      r.EstCloture = true;
      xi.ModifierArticle(n, r);
    }
  }

  // The numbers of the closed relations.
  std::vector<uint32_t> Closes() const {
    std::vector<uint32_t> closes;
    for (uint32_t n : Xi->XiRelationRessourcePeriodeNotation->Numeros())
      if (Xi->XiRelationRessourcePeriodeNotation->Contenu(n)->EstCloture) closes.push_back(n);
    return closes;
  }

  // Both sides close the same relations, every one of them (checked once).
  std::string Comparer() {
    const size_t relations = Xi->XiRelationRessourcePeriodeNotation->Numeros().Items().size();
    if (relations == 0) return "planning sans classe";
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    ServicePeriodeNotation(*Xi)->CloturerPeriodesEcoulees();
    const std::vector<uint32_t> parLeService = Closes();
    t->Rollback();
    t = Xi->CreerTransaction(false);
    ClotureDirecte();
    const std::vector<uint32_t> directes = Closes();
    t->Rollback();
    if (parLeService != directes) return "les clôtures du service et de la référence diffèrent";
    return directes.size() == relations ? std::string() : "des relations échues restent ouvertes";
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  TDateTime Aujourdhui;
  std::string Ecart;  // what the comparison found
};

void Sujet_Cloture(benchmark::State& state) {
  TBancCloture& banc = BancDe<TBancCloture>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  TRef<IServicePeriodeNotation> periodes = ServicePeriodeNotation(*banc.Xi);
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    periodes->CloturerPeriodesEcoulees();
    t->Rollback();
  }
  state.counters["relations"] = static_cast<double>(state.range(0));
}

void Reference_Cloture(benchmark::State& state) {
  TBancCloture& banc = BancDe<TBancCloture>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.ClotureDirecte();
    t->Rollback();
  }
  state.counters["relations"] = static_cast<double>(state.range(0));
}

BENCHMARK(Sujet_Cloture)->Name("Sujet/Cloture")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_Cloture)->Name("Reference/Cloture")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A curriculum of ASujets subject rows (every other one elective, two electives per choice label, each with two
// quotas) and 5 modules of 8 rows each (every other one elective under a label of its own, one quota each).
struct TBancCursus {
  static constexpr int32_t kModules = 5;
  static constexpr int32_t kLignesModule = 8;

  explicit TBancCursus(int32_t ASujets) {
    TBaseXiZK& b = *Xi;
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(b, TProfilPlanning::Echelle(200));
      const uint32_t cm = b.XiTypologieCours->CreerArticle(TypeTypologieCours{0, 0, "CM banc", 1});
      const uint32_t td = b.XiTypologieCours->CreerArticle(TypeTypologieCours{0, 0, "TD banc", 1});
      std::vector<uint32_t> matieres;
      for (int32_t i = 0; i < std::max(ASujets, kLignesModule); ++i) {
        TypeMatiere m;
        b.XiMatiere->InitialiserArticle(m);
        m.CodeMatiere = "B" + std::to_string(i);
        m.Libelle = "Banc " + std::to_string(i);
        matieres.push_back(b.XiMatiere->CreerArticle(m));
      }
      Cursus = b.XiCursus->CreerArticle(TypeCursus{0, "Licence banc", "LB", 0});
      const auto ligne = [&](uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle) {
        TypeMatiereCursus l;
        b.XiMatiereCursus->InitialiserArticle(l);
        l.NumeroMatiere = AMatiere;
        l.GenreApport = AGenre;
        l.NumeroElement = AElement;
        l.Nature = ALibelle ? NA_AuChoix : NA_Obligatoire;
        l.NumeroLibelle = ALibelle;
        l.ECTS = 3;
        return b.XiMatiereCursus->CreerArticle(l);
      };
      uint32_t libelle = 0;
      for (int32_t i = 0; i < ASujets; ++i) {
        if (i % 4 == 0)
          libelle = b.XiLibelleMatiereCursus->CreerArticle(
              TypeLibelleMatiereCursus{0, "Choix banc " + std::to_string(i / 4), 6});
        const uint32_t l = ligne(matieres[static_cast<size_t>(i)], ApportCursus, Cursus, i % 2 == 0 ? libelle : 0);
        b.XiApportCursus->CreerArticle(TypeApportCursus{0, l, cm, 90});
        b.XiApportCursus->CreerArticle(TypeApportCursus{0, l, td, 60});
      }
      for (int32_t m = 0; m < kModules; ++m) {
        const uint32_t module =
            b.XiModule->CreerArticle(TypeModule{0, "Module banc " + std::to_string(m), "MB" + std::to_string(m), 0});
        for (int32_t i = 0; i < kLignesModule; ++i) {
          const uint32_t lib = i % 2 == 0 ? b.XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{
                                                0, "Module " + std::to_string(m) + " choix " + std::to_string(i), 0})
                                          : 0;
          const uint32_t l = ligne(matieres[static_cast<size_t>(i)], ApportModule, module, lib);
          b.XiApportCursus->CreerArticle(TypeApportCursus{0, l, cm, 30});
        }
        b.XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, Cursus, module});
      }
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    Ecart = Comparer();
  }
  ~TBancCursus() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  // The same copy straight in the tables: the curriculum under its copy name, its modules, each row with its label
  // (each label copied once) and its quotas.
  uint32_t CopieDirecte() {
    TBaseXiZK& b = *Xi;
    TypeCursus copie = *b.XiCursus->Contenu(Cursus);
    copie.Ident = 0;
    copie.Libelle += " - Copie";
    const uint32_t n = b.XiCursus->CreerArticle(copie);
    for (uint32_t m : b.XiRelationCursusModule->ListeModulesDeCursus(Cursus))
      b.XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, n, m});
    std::map<uint32_t, uint32_t> libelles;
    for (uint32_t l : b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportCursus, Cursus)) {
      TypeMatiereCursus ligne = *b.XiMatiereCursus->Contenu(l);
      if (ligne.Nature == NA_AuChoix && ligne.NumeroLibelle) {
        auto [place, nouveau] = libelles.try_emplace(ligne.NumeroLibelle, 0);
        if (nouveau) {
          TypeLibelleMatiereCursus libelle = *b.XiLibelleMatiereCursus->Contenu(ligne.NumeroLibelle);
          libelle.Ident = 0;
          place->second = b.XiLibelleMatiereCursus->CreerArticle(libelle);
        }
        ligne.NumeroLibelle = place->second;
      } else {
        ligne.NumeroLibelle = 0;
      }
      ligne.Ident = 0;
      ligne.NumeroElement = n;
      const uint32_t nouvelle = b.XiMatiereCursus->CreerArticle(ligne);
      for (uint32_t a : b.XiApportCursus->ChercherParNumeroMatiereCursus(l)) {
        TypeApportCursus apport = *b.XiApportCursus->Contenu(a);
        apport.Ident = 0;
        apport.NumeroMatiereCursus = nouvelle;
        b.XiApportCursus->CreerArticle(apport);
      }
    }
    return n;
  }

  // What a copy holds: its label and code, its modules, and each row's subject, nature, ECTS, label text and quotas.
  std::string Decrire(uint32_t ACopie) const {
    TBaseXiZK& b = *Xi;
    if (!ACopie || !b.XiCursus->ArticleExiste(ACopie)) return "pas de copie";
    const TypeCursus& c = *b.XiCursus->Contenu(ACopie);
    std::string d = c.Libelle + "|" + c.Code + "|";
    for (uint32_t m : b.XiRelationCursusModule->ListeModulesDeCursus(ACopie)) d += std::to_string(m) + ",";
    std::set<uint32_t> libelles;
    for (uint32_t l : b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportCursus, ACopie)) {
      const TypeMatiereCursus& ligne = *b.XiMatiereCursus->Contenu(l);
      d += "\n" + std::to_string(ligne.NumeroMatiere) + " " + std::to_string(ligne.Nature) + " " +
           std::to_string(ligne.ECTS) + " ";
      if (ligne.NumeroLibelle) {
        d += b.XiLibelleMatiereCursus->Contenu(ligne.NumeroLibelle)->Libelle;
        libelles.insert(ligne.NumeroLibelle);
      }
      std::set<std::pair<uint32_t, int32_t>> quotites;
      for (uint32_t a : b.XiApportCursus->ChercherParNumeroMatiereCursus(l))
        quotites.emplace(b.XiApportCursus->Contenu(a)->NumeroType, b.XiApportCursus->Contenu(a)->QuotiteMatiere);
      for (const auto& [type, quotite] : quotites) d += " " + std::to_string(type) + ":" + std::to_string(quotite);
    }
    return d + "\nlibellés " + std::to_string(libelles.size());
  }

  // Both sides make the same copy (checked once).
  std::string Comparer() {
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    uint32_t copie = 0;
    try {
      ServiceCursus(*Xi)->Dupliquer(Cursus, copie);
    } catch (const EResultat& e) {
      t->Rollback();
      return TexteComplet(e.Resultat().get());
    }
    const std::string parLeService = Decrire(copie);
    t->Rollback();
    t = Xi->CreerTransaction(false);
    const std::string directe = Decrire(CopieDirecte());
    t->Rollback();
    return parLeService == directe ? std::string() : "les copies diffèrent:\n" + parLeService + "\n--\n" + directe;
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  uint32_t Cursus = 0;
  std::string Ecart;  // what the comparison found
};

void Sujet_DuplicationCursus(benchmark::State& state) {
  TBancCursus& banc = BancDe<TBancCursus>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  TRef<IServiceCursus> cursus = ServiceCursus(*banc.Xi);
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    uint32_t copie = 0;
    cursus->Dupliquer(banc.Cursus, copie);
    benchmark::DoNotOptimize(copie);
    t->Rollback();
  }
  state.counters["matieres"] = static_cast<double>(state.range(0));
}

void Reference_DuplicationCursus(benchmark::State& state) {
  TBancCursus& banc = BancDe<TBancCursus>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    benchmark::DoNotOptimize(banc.CopieDirecte());
    t->Rollback();
  }
  state.counters["matieres"] = static_cast<double>(state.range(0));
}

BENCHMARK(Sujet_DuplicationCursus)
    ->Name("Sujet/DuplicationCursus")
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Reference_DuplicationCursus)
    ->Name("Reference/DuplicationCursus")
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond);

// A generated planning of ACours courses, its teachers' default places set to two unavailable places and one wished
// place (none touching another, so that each is one record).
struct TBancProfesseurs {
  static constexpr size_t kProfesseurs = 300;
  static constexpr int32_t kApportAnnuel = 5200;
  static constexpr TColor kCouleur = 0x808080;  // the service's teacher colour
  inline static const std::vector<int32_t> kIndispos{2, 10};
  inline static const std::vector<int32_t> kVoeux{20};

  explicit TBancProfesseurs(int32_t ACours) {
    {
      TRef<ITransactionBase> t = Xi->CreerTransaction(false);
      GenererPlanning(*Xi, TProfilPlanning::Echelle(ACours));
      Xi->ParametresIndispoParDefaut->SetIndispoParDefautProfesseur(kIndispos);
      Xi->ParametresIndispoParDefaut->SetVoeuParDefautProfesseur(kVoeux);
      t->Commit();
    }
    Services = Creer<TProxiesServicesLocauxZK>(Xi.get(), nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), Services.get());
    Ecart = Comparer();
  }
  ~TBancProfesseurs() { TSetupBaseXi::SetListeProxies(Xi.get(), nullptr); }

  static std::string Nom(size_t AI) { return "Banc " + std::to_string(AI); }
  static std::string Code(size_t AI) { return "BP" + std::to_string(AI); }
  static std::string Prenom(size_t AI) { return "Prof" + std::to_string(AI); }

  void CreationParLeService() {
    TRef<IServiceProfesseur> professeurs = ServiceProfesseur(*Xi);
    for (size_t i = 0; i < kProfesseurs; ++i) {
      uint32_t n = 0;
      professeurs->Creer(Code(i), Nom(i), Prenom(i), kApportAnnuel, n);
      benchmark::DoNotOptimize(n);
    }
  }

  // The same rows straight in the tables: the resource, its credential (login from the name, random sealed password),
  // its quota article, its default places and its link to itself.
  void CreationDirecte() {
    TBaseXiZK& b = *Xi;
    const bool cfa = b.ParametresConfiguration->GetCFAActive();
    const uint32_t longueur = b.XiPublicationSurInternet->GetLongueurMotDePasse();
    const int32_t caracteres = longueur == 0 ? 8 : static_cast<int32_t>(std::min<uint32_t>(longueur, 1000));
    for (size_t i = 0; i < kProfesseurs; ++i) {
      TypeRessource r;
      b.XiRessource->InitialiserArticleDeGenre(r, Professeur);
      if (!cfa) r.QuotiteService = kApportAnnuel;
      r.Code = Code(i);
      r.Nom = Nom(i);
      r.Prenom = Prenom(i);
      r.Couleur = kCouleur;
      const uint32_t n = b.XiRessource->CreerArticle(r);

      TypeMotDePasseChiffre motDePasse;
      motDePasse.Affecter(TCustomCodage::GetRandomString(caracteres, true, true, true));
      TypeAuthentifiant a;
      b.XiAuthentifiant->InitialiserArticle(a);
      a.NumeroIndividu = n;
      a.GenreConnexion = GConnex_Professeur;
      a.GenreAuthentifiant = GAut_Net;
      std::string login = r.Nom;
      std::erase_if(login, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
      a.Login = TypeLoginChiffre::De(login);
      a.MotDePasse = motDePasse.VersScelle();
      b.XiAuthentifiant->CreerArticle(a);

      TypeQuotitesProfesseur q;
      b.XiQuotitesProfesseur->InitialiserQuotitesDeProfesseur(n, q);
      b.XiQuotitesProfesseur->CreerArticle(q);

      const auto place = [&](int32_t APlace, TypeGenreDisponibilite AGenre) {
        TypeDisponibiliteRessource d{};
        d.NumeroRessource = n;
        d.Genre = AGenre;
        d.PlaceDebut = APlace;
        d.PlaceFin = APlace;
        d.DomaineDisponibilite = DomaineAnneeComplete;
        b.XiDisponibiliteRessource->CreerArticle(d);
      };
      for (int32_t p : kIndispos) place(p, GRDisponibilite);
      for (int32_t p : kVoeux) place(p, GRVoeu);

      TypeRelationRessources lien;
      b.XiRelationRessources->InitialiserArticle(lien);
      lien.EstExtrait = true;
      lien.EstVisualisable = true;
      lien.GenreRessource1 = lien.GenreRessource2 = Professeur;
      lien.NumeroRessource1 = lien.NumeroRessource2 = n;
      lien.CodeRessource1 = lien.CodeRessource2 = r.Code;
      lien.NomRessource1 = lien.NomRessource2 = r.Nom;
      b.XiRelationRessources->CreerArticle(lien);
    }
  }

  // The row count of each table either side writes to.
  std::vector<uint32_t> Comptes() const {
    const TBaseXiZK& b = *Xi;
    return {b.XiRessource->Nombre(), b.XiAuthentifiant->Nombre(), b.XiQuotitesProfesseur->Nombre(),
            b.XiDisponibiliteRessource->Nombre(), b.XiRelationRessources->Nombre()};
  }

  // Both sides add the same number of rows to each table (checked once).
  std::string Comparer() {
    const std::vector<uint32_t> avant = Comptes();
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    try {
      CreationParLeService();
    } catch (const EResultat& e) {
      t->Rollback();
      return TexteComplet(e.Resultat().get());
    }
    const std::vector<uint32_t> parLeService = Comptes();
    t->Rollback();
    t = Xi->CreerTransaction(false);
    CreationDirecte();
    const std::vector<uint32_t> directe = Comptes();
    t->Rollback();
    if (parLeService == directe && parLeService != avant) return {};
    std::string d = "les lignes diffèrent (avant / service / directe):";
    for (size_t i = 0; i < avant.size(); ++i)
      d += " " + std::to_string(avant[i]) + "/" + std::to_string(parLeService[i]) + "/" + std::to_string(directe[i]);
    return d;
  }

  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseTransMemoireEssai Trans{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  std::unique_ptr<TProxiesServicesLocauxZK> Services;
  std::string Ecart;  // what the comparison found
};

void Sujet_CreationProfesseurs(benchmark::State& state) {
  TBancProfesseurs& banc = BancDe<TBancProfesseurs>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.CreationParLeService();
    t->Rollback();
  }
  state.counters["professeurs"] = static_cast<double>(TBancProfesseurs::kProfesseurs);
}

void Reference_CreationProfesseurs(benchmark::State& state) {
  TBancProfesseurs& banc = BancDe<TBancProfesseurs>(state.range(0));
  if (!banc.Ecart.empty()) {
    state.SkipWithError(banc.Ecart.c_str());
    return;
  }
  for (auto _ : state) {
    TRef<ITransactionBase> t = banc.Xi->CreerTransaction(false);
    banc.CreationDirecte();
    t->Rollback();
  }
  state.counters["professeurs"] = static_cast<double>(TBancProfesseurs::kProfesseurs);
}

BENCHMARK(Sujet_CreationProfesseurs)
    ->Name("Sujet/CreationProfesseurs")
    ->Arg(600)
    ->Arg(6000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_CreationProfesseurs)
    ->Name("Reference/CreationProfesseurs")
    ->Arg(600)
    ->Arg(6000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The benchmark's thread is the main thread of the planning bases it builds.
int main(int argc, char** argv) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserRequetesPlanning();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& liberer : Liberations()) liberer();
  korvo::FinaliserFondation();
  return 0;
}
