#include "planning/genplanning/GenerateurPlanning.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "tables/IndexComparaison.h"

namespace korvo {

namespace {

// splitmix64: the same sequence on every platform for a seed.
struct TAlea {
  uint64_t Etat;
  uint64_t Suivant() {
    uint64_t z = (Etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int32_t Entier(int32_t ABorne) {
    return ABorne > 0 ? static_cast<int32_t>(Suivant() % static_cast<uint64_t>(ABorne)) : 0;
  }
  bool Chance(int32_t APourcent) { return Entier(100) < APourcent; }
};

std::string Nom(const char* APrefixe, int32_t ANumero) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%s%04d", APrefixe, ANumero);
  return texte;
}

class TGenerateur {
 public:
  TGenerateur(TBaseXiZK& ABase, const TProfilPlanning& AProfil)
      : Base(ABase), Profil(AProfil), Alea{AProfil.Graine}, P(ABase) {}

  TStatistiquesPlanning Generer() {
    Temps();
    Sites();
    for (int32_t m = 0; m < Profil.Matieres; ++m) Matieres.push_back(P.Matiere(Nom("Matiere", m)));
    S.Matieres = static_cast<int32_t>(Matieres.size()) + 1;
    Professeurs();
    Salles();
    ClassesEtParties();
    Groupes();
    Eleves();
    Cours();
    AttributsDesCours();
    EntourageDesEleves();
    Reservations();
    return S;
  }

 private:
  // ---- Time grid, holidays, half-board ----
  void Temps() {
    const TDateTime premiere = EncoderDate(2026, 8, 31);
    Base.ParametresTemps->AppliquerParametresInitiaux(premiere, 62, 2, Profil.PlacesParJour / 2);
    PlacesSemaine = Base.ParametresTemps->NombrePlacesSemaine();
    // Holidays: week 8, weeks 17 and 18, week 25; the school weeks are the first ones outside them.
    const std::vector<std::pair<int32_t, int32_t>> vacances = {{8, 8}, {17, 18}, {25, 25}};
    for (int32_t w = 1; w <= 52 && SemainesScolaires.NombreSemaines() < Profil.SemainesScolaires; ++w)
      if (std::none_of(vacances.begin(), vacances.end(), [&](auto v) { return w >= v.first && w <= v.second; }))
        SemainesScolaires.AjouterSemaine(w);
    Base.ParametresTemps->SetDomaine(SemainesScolaires);
    for (auto [debut, fin] : vacances) {
      Base.XiJourFerie->CreerArticle(TypeJourFerie{0, premiere + 7.0 * (debut - 1), premiere + 7.0 * (fin - 1) + 4});
      ++S.JoursFeries;
    }
    TParametresDemiPension& dp = *Base.ParametresDemiPension;
    dp.SetActivation(true);
    dp.SetDebut(8);  // 12:00
    dp.SetFin(12);   // 14:00
    dp.SetDuree(2);
    dp.SetPlaceDemiJournee(10);
    dp.SetPauseActive(1, true);
    dp.SetPausePlace(1, 4);  // 10:00
  }

  void Sites() {
    Centre = Base.XiSite->CreerArticle(TypeSite{0, "Centre", 0xC0C0FF, false});
    Annexe = Base.XiSite->CreerArticle(TypeSite{0, "Annexe", 0xFFC0C0, false});
    Base.XiTrajetSite->CreerArticle(TypeTrajetSite{0, Centre, Annexe, 2});
    S.Sites = 2;
  }

  // The civility that teachers and students name (the stored rows require one): the base's first one, one made
  // when it has none.
  uint32_t Civilite() {
    for (uint32_t premiere : *Base.XiCivilite) return premiere;
    return Base.XiCivilite->CreerArticle(TypeCivilite{0, "M."});
  }
  uint32_t CreerRessource(TypeGenreRessource AGenre, const std::string& ANom, int32_t AMaxJour, TColor ACouleur,
                          int32_t ANombreSalles, int32_t AEffectif, uint32_t ASite) {
    TypeRessource r;
    Base.XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    r.Identifiant = ANom;
    r.MaxHeuresJour = AMaxJour;
    r.Couleur = ACouleur;
    r.NombreSalles = ANombreSalles;
    r.EffectifSaisi = AEffectif;
    r.NumeroSite = ASite;
    if (AGenre == Professeur) r.NumeroCivilite = Civilite();
    return Base.XiRessource->CreerArticle(r);
  }

  // ---- Teachers: maxima, unavailabilities (Wednesday afternoon), wishes (Monday morning) ----
  void Professeurs() {
    const int32_t ppj = Profil.PlacesParJour;
    for (int32_t i = 0; i < Profil.Professeurs; ++i) {
      const uint32_t n = CreerRessource(Professeur, Nom("Prof", i), i % 3 == 0 ? 6 : 0, 0, 0, 0, 0);
      ListeProfesseurs.push_back(n);
      if (i % 10 == 1) {
        Base.XiDisponibiliteRessource->CreerArticle(
            TypeDisponibiliteRessource{0, GRDisponibilite, n, 2 * ppj + ppj / 2, 3 * ppj - 1, SemainesScolaires});
        ++S.Indisponibilites;
      } else if (i % 10 == 2) {
        Base.XiDisponibiliteRessource->CreerArticle(
            TypeDisponibiliteRessource{0, GRVoeu, n, 0, ppj / 2 - 1, SemainesScolaires});
        ++S.Voeux;
      }
    }
    S.Professeurs = Profil.Professeurs;
  }

  // ---- Rooms: the multiple rooms first, each made of three of the simple rooms; a quarter on the annex ----
  void Salles() {
    for (int32_t i = 0; i < Profil.Salles; ++i) {
      const bool multiple = i < Profil.SallesMultiples;
      const uint32_t n = CreerRessource(Salle, Nom("Salle", i), 0, 0, multiple ? 3 : 1,
                                        multiple ? 90 : 20 + Alea.Entier(21), i % 4 == 3 ? Annexe : Centre);
      (multiple ? ListeMultiples : ListeSalles).push_back(n);
    }
    for (size_t m = 0; m < ListeMultiples.size(); ++m)
      for (size_t k = 0; k < 3 && 3 * m + k < ListeSalles.size(); ++k) {
        const uint32_t salle = ListeSalles[3 * m + k];
        P.Lien(ListeMultiples[m], salle);
        Conflits[ListeMultiples[m]].push_back(salle);
        Conflits[salle].push_back(ListeMultiples[m]);
      }
    S.Salles = Profil.Salles;
    S.SallesMultiples = static_cast<int32_t>(ListeMultiples.size());
  }

  // ---- Classes: the partition of options a class is created with, then partitions "Demi-groupes" and "Langues" of
  // two parts each; part links ----
  struct TClasse {
    uint32_t Numero;
    std::array<std::array<uint32_t, 2>, 2> Parties;
  };
  void ClassesEtParties() {
    for (int32_t c = 0; c < Profil.Classes; ++c) {
      const TColor couleur = static_cast<TColor>(0x101010 * (1 + c % 12));
      TClasse classe{CreerRessource(TypeGenreRessource::Classe, Nom("Classe", c), 8, couleur, 0, 25, 0), {}};
      P.Partition(classe.Numero, "");
      const char* partitions[2] = {"Demi-groupes", "Langues"};
      for (int32_t k = 0; k < 2; ++k) {
        const uint32_t partition = P.Partition(classe.Numero, partitions[k]);
        for (int32_t j = 0; j < 2; ++j) {
          classe.Parties[k][j] = CreerRessource(TD, Nom(k == 0 ? "Demi" : "Langue", 2 * c + j), 0, couleur, 0, 0, 0);
          P.Partie(partition, classe.Parties[k][j]);
          ++S.Parties;
        }
      }
      if (c % 4 == 0) {
        Base.XiLiensPartie->CreerArticle(TypeLiensPartie{0, classe.Parties[0][0], classe.Parties[1][0]});
        ++S.LiensPartie;
      }
      // A class meets its parts; a part its class and the parts of the other partition.
      std::vector<uint32_t>& cc = Conflits[classe.Numero];
      for (int32_t k = 0; k < 2; ++k)
        for (int32_t j = 0; j < 2; ++j) {
          const uint32_t partie = classe.Parties[k][j];
          cc.push_back(partie);
          Conflits[partie].push_back(classe.Numero);
          for (int32_t l = 0; l < 2; ++l) Conflits[partie].push_back(classe.Parties[1 - k][l]);
        }
      ListeClasses.push_back(classe);
    }
    S.Classes = Profil.Classes;
  }

  // ---- Groups of three consecutive classes (each class once: fewer in a base of fewer classes) ----
  void Groupes() {
    const int32_t parGroupe = std::min<int32_t>(3, static_cast<int32_t>(ListeClasses.size()));
    for (int32_t g = 0; g < Profil.Groupes; ++g) {
      const uint32_t groupe = CreerRessource(Groupe, Nom("Groupe", g), 0, 0x00A0A0, 0, 0, 0);
      ListeGroupes.push_back(groupe);
      for (int32_t k = 0; k < parGroupe; ++k) {
        const TClasse& classe =
            ListeClasses[static_cast<size_t>((3 * g + k) % static_cast<int32_t>(ListeClasses.size()))];
        P.Lien(groupe, classe.Numero);
        std::vector<uint32_t> membres{classe.Numero};
        for (const auto& partition : classe.Parties)
          for (uint32_t partie : partition) membres.push_back(partie);
        for (uint32_t m : membres) {
          Conflits[groupe].push_back(m);
          Conflits[m].push_back(groupe);
        }
        GroupesDeClasse[classe.Numero].push_back(groupe);
      }
    }
    // Two groups that share a class meet.
    for (auto& [classe, groupes] : GroupesDeClasse)
      for (uint32_t a : groupes)
        for (uint32_t b : groupes)
          if (a != b) Conflits[a].push_back(b);
    S.Groupes = Profil.Groupes;
  }

  // ---- Students: a class and one part of each partition; some enter or leave during the year ----
  void Eleves() {
    const TDateTime premiere = Base.ParametresTemps->GetPremiereDate();
    const int32_t mouvements = Profil.Eleves * Profil.PourcentMouvements / 100;
    for (int32_t i = 0; i < Profil.Eleves && !ListeClasses.empty(); ++i) {
      const uint32_t eleve = P.Eleve(Nom("Eleve", i), i % 3 == 0 ? Nom("eleve", i) + "@ecole.fr" : std::string());
      ListeEleves.push_back(eleve);
      const TClasse& classe = ListeClasses[static_cast<size_t>(i % static_cast<int32_t>(ListeClasses.size()))];
      TDateTime entree, sortie;
      if (i % (Profil.Eleves / std::max(mouvements, 1)) == 7 % std::max(Profil.Eleves / std::max(mouvements, 1), 1)) {
        const TDateTime date = premiere + 7.0 * (2 + Alea.Entier(30)) + Alea.Entier(5);
        if (Alea.Chance(50)) {
          entree = date;
          ++S.Entrants;
        } else {
          sortie = date;
          ++S.Sortants;
        }
      }
      P.Sejour(eleve, classe.Numero, entree, sortie);
      P.Sejour(eleve, classe.Parties[0][(i / 40) % 2], entree, sortie);
      P.Sejour(eleve, classe.Parties[1][(i / 80) % 2], entree, sortie);
      S.Sejours += 3;
    }
    S.Eleves = Profil.Eleves;
  }

  // ---- Courses ----
  std::vector<TypeDomaine>& Occupation(uint32_t ARessource) {
    std::vector<TypeDomaine>& o = Occupations[ARessource];
    if (o.empty()) o.resize(static_cast<size_t>(PlacesSemaine));
    return o;
  }
  bool Libre(const std::vector<uint32_t>& ARessources, int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines) {
    for (uint32_t r : ARessources) {
      auto verifier = [&](uint32_t x) {
        const std::vector<TypeDomaine>& o = Occupation(x);
        for (int32_t q = APlace; q < APlace + ADuree; ++q)
          if (!o[static_cast<size_t>(q)].EstDisjoint(ASemaines)) return false;
        return true;
      };
      if (!verifier(r)) return false;
      for (uint32_t c : Conflits[r])
        if (!verifier(c)) return false;
    }
    return true;
  }
  // The first free place from a random start, PlacesSemaine when none.
  int32_t Placer(const std::vector<uint32_t>& ARessources, int32_t ADuree, const TypeDomaine& ASemaines) {
    const int32_t ppj = Profil.PlacesParJour;
    const int32_t depart = Alea.Entier(PlacesSemaine);
    for (int32_t k = 0; k < PlacesSemaine; ++k) {
      const int32_t p = (depart + k) % PlacesSemaine;
      if (p % ppj + ADuree > ppj || !Libre(ARessources, p, ADuree, ASemaines)) continue;
      for (uint32_t r : ARessources)
        for (int32_t q = p; q < p + ADuree; ++q) Occupation(r)[static_cast<size_t>(q)].AjouterDomaine(ASemaines);
      return p;
    }
    return PlacesSemaine;
  }
  uint32_t CreerCours(TypeParenteCours AParente, const std::vector<uint32_t>& ARessources, int32_t ADuree,
                      const TypeDomaine& ASemaines, uint32_t AMatiere, bool AMobile) {
    const int32_t place =
        AParente == TypeParenteCours::CoursPere ? PlacesSemaine : Placer(ARessources, ADuree, ASemaines);
    const bool place_ = place < PlacesSemaine;
    TypeCours c;
    Base.XiCours->InitialiserArticle(c);
    c.ParenteCours = AParente;
    c.Etat = place_ ? Pose : APoser;
    c.Place = place;
    c.Duree = ADuree;
    // A mobile course has actual weeks only where it is placed; its number of weeks is what it asks for.
    c.DomaineCours = AMobile && !place_ && AParente != TypeParenteCours::CoursPere ? TypeDomaine() : ASemaines;
    c.DomainePotentiel = ASemaines;
    c.NombreSemaines = ASemaines.NombreSemaines();
    c.NumeroMatiere = AMatiere;
    c.CoursMobile = AMobile;
    c.RespecterPauses = AMatiere % 7 == 0;
    const uint32_t cours = Base.XiCours->CreerArticle(c);
    ListeCours.push_back(cours);
    for (uint32_t r : ARessources) P.Affecter(cours, r, ASemaines);
    ++S.Cours;
    S.RelationsCours += static_cast<int32_t>(ARessources.size());
    if (AParente != TypeParenteCours::CoursPere) {
      if (place_) {
        ++S.CoursPlaces;
        S.HeuresPlacees += ADuree * ASemaines.NombreSemaines() / 2;
      } else {
        ++S.CoursNonPlaces;
      }
    }
    return cours;
  }
  std::vector<uint32_t> RessourcesAuHasard() {
    std::vector<uint32_t> r;
    r.push_back(ListeProfesseurs[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(ListeProfesseurs.size())))]);
    if (!ListeMultiples.empty() && Alea.Chance(3))
      r.push_back(ListeMultiples[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(ListeMultiples.size())))]);
    else
      r.push_back(ListeSalles[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(ListeSalles.size())))]);
    const TClasse& classe = ListeClasses[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(ListeClasses.size())))];
    const int32_t tirage = Alea.Entier(100);
    if (tirage < 40 || ListeGroupes.empty())
      r.push_back(classe.Numero);
    else if (tirage < 80)
      r.push_back(classe.Parties[static_cast<size_t>(Alea.Entier(2))][static_cast<size_t>(Alea.Entier(2))]);
    else
      r.push_back(ListeGroupes[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(ListeGroupes.size())))]);
    return r;
  }
  void Cours() {
    if (ListeProfesseurs.empty() || ListeSalles.empty() || ListeClasses.empty()) return;
    // One course in twenty is a parent with two children, one for each half of the year.
    const int32_t peres = Profil.Cours / 20;
    const int32_t simples = Profil.Cours - 3 * peres;
    TypeDomaine impaires, paires, premiere, seconde;
    const std::vector<int32_t> semaines = SemainesScolaires.ToDynArray();
    for (size_t k = 0; k < semaines.size(); ++k) {
      (k % 2 == 0 ? impaires : paires).AjouterSemaine(semaines[k]);
      (k < semaines.size() / 2 ? premiere : seconde).AjouterSemaine(semaines[k]);
    }
    for (int32_t i = 0; i < simples; ++i) {
      const std::vector<uint32_t> ressources = RessourcesAuHasard();
      const int32_t duree = 2 + Alea.Entier(3);
      TypeDomaine domaine = SemainesScolaires;
      if (Alea.Chance(15)) {
        domaine = Alea.Chance(50) ? impaires : paires;
        ++S.CoursQuinzaine;
      }
      const bool mobile = Alea.Chance(5);
      S.CoursMobiles += mobile;
      CreerCours(CoursSimple, ressources, duree, domaine,
                 Matieres[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(Matieres.size())))], mobile);
      ++S.CoursSimples;
    }
    for (int32_t i = 0; i < peres; ++i) {
      const std::vector<uint32_t> ressources = RessourcesAuHasard();
      const int32_t duree = 2 + Alea.Entier(3);
      const uint32_t matiere = Matieres[static_cast<size_t>(Alea.Entier(static_cast<int32_t>(Matieres.size())))];
      const uint32_t pere =
          CreerCours(TypeParenteCours::CoursPere, ressources, duree, SemainesScolaires, matiere, false);
      ++S.CoursPeres;
      // The parent off the grid in the state its children give it: placed when both are.
      bool places = true;
      for (const TypeDomaine& moitie : {premiere, seconde}) {
        const uint32_t fils = CreerCours(CoursFils, ressources, duree, moitie, matiere, false);
        P.Parente(pere, fils);
        places = places && Base.XiCours->Contenu(fils)->Etat == Pose;
        ++S.CoursFils;
      }
      TypeCours p = *Base.XiCours->Contenu(pere);
      p.Etat = places ? Pose : APoser;
      Base.XiCours->EcrireArticle(pere, p);
    }
  }

  // ---- After the courses (the draws before them unchanged): their creator, wishes and cancellations ----
  // ---- Around the students (drawn last, so that what came before is unchanged): the base's first civility, one
  // guardian each (a second one for one student in three), an absence for one student in four, a grade in one
  // homework of the first subject's grading service ----
  void EntourageDesEleves() {
    uint32_t devoir = 0;
    if (!ListeEleves.empty() && !Matieres.empty()) {
      TypeServiceNotation service;
      Base.XiServiceNotation->InitialiserArticle(service);
      service.NumeroMatiere = Matieres.front();
      service.GenreService = GS_Matiere;
      TypeDevoir d;
      Base.XiDevoir->InitialiserArticle(d);
      d.NumeroServiceNotation = Base.XiServiceNotation->CreerArticle(service);
      d.DateDevoir = Base.ParametresTemps->GetPremiereDate() + 30;
      d.Coefficient = 0x0100;
      d.Bareme = 0x1400;
      devoir = Base.XiDevoir->CreerArticle(d);
    }
    const uint32_t civilite = ListeEleves.empty() ? 0 : Civilite();
    const uint32_t motif = Base.XiMotifAbsence->NumeroParDefaut();
    for (size_t i = 0; i < ListeEleves.size(); ++i) {
      const uint32_t eleve = ListeEleves[i];
      TypeEleve e = *Base.XiEleve->Contenu(eleve);
      e.NumeroCivilite = civilite;
      Base.XiEleve->EcrireArticle(eleve, e);
      for (uint32_t niveau = 1; niveau <= (i % 3 == 0 ? 2u : 1u); ++niveau) {
        TypeResponsable r;
        Base.XiResponsable->InitialiserArticle(r);
        r.Nom = e.Nom;
        r.Prenoms = niveau == 1 ? "Camille" : "Dominique";
        r.Adresse.Adresse1 = Nom("Rue ", static_cast<int32_t>(i));
        r.Adresse.CodePostal = "69001";
        r.NumeroCivilite = civilite;
        r.SMSAutorise = niveau == 1;
        const uint32_t responsable = Base.XiResponsable->CreerArticle(r);
        Base.XiRelationEleveResponsable->CreerArticle(
            TypeRelationEleveResponsable{0, eleve, responsable, niveau, 0, true, niveau == 1});
        ++S.Responsables;
      }
      if (devoir != 0) {
        // A grade from 0 to 20 in half points.
        const auto demiPoints = static_cast<uint16_t>(Alea.Entier(41));
        Base.XiNoteDEleve->CreerArticle(
            TypeNoteDEleve{0, static_cast<uint16_t>((demiPoints / 2) << 8 | (demiPoints % 2) * 50), eleve, devoir});
        ++S.Notes;
      }
      if (i % 4 != 1) continue;
      TypeAbsenceEleve a;
      Base.XiAbsenceEleve->InitialiserArticle(a);
      a.NumeroEleve = eleve;
      a.SemaineDebut = a.SemaineFin = SemainesScolaires.PremiereSemaine() + static_cast<uint32_t>(Alea.Entier(20));
      a.PlaceDebut = Alea.Entier(Profil.PlacesParJour * 5 - 2);
      a.PlaceFin = a.PlaceDebut + 1;
      a.Reglee = Alea.Chance(50);
      a.NumeroMotifAbsence = motif;
      Base.XiAbsenceEleve->CreerArticle(a);
      ++S.Absences;
    }
  }

  // ---- Room-booking requests (no draw: what came before is unchanged): one placed course in twenty asked for by a
  // teacher, validated, addressed to one user group, with its history, the room given and that room as asked ----
  void Reservations() {
    if (ListeProfesseurs.empty() || ListeSalles.empty()) return;
    const uint32_t groupe =
        Base.XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 0, "Gestionnaires"});
    for (size_t k = 0; k < ListeCours.size(); k += 20) {
      const TypeCours c = *Base.XiCours->Contenu(ListeCours[k]);
      if (c.Place >= PlacesSemaine) continue;
      const uint32_t salle = ListeSalles[k % ListeSalles.size()];
      TypeDemandeReservation d;
      Base.XiDemandeReservation->InitialiserArticle(d);
      d.GenreDemandeur = ddrProfesseur;
      d.NumeroDemandeur = ListeProfesseurs[k % ListeProfesseurs.size()];
      d.DomaineDemande = c.DomaineCours;
      d.Effectif = 20;
      d.EtatDemande = tdrDemandeValidee;
      d.NumeroCours = ListeCours[k];
      d.CommentaireDemandeur = "Vidéoprojecteur";
      const uint32_t demande = Base.XiDemandeReservation->CreerArticle(d);
      const uint32_t historique = Base.XiDemandeReservationHistoriqueCours->CreerArticle(
          TypeDemandeReservationHistoriqueCours{0, demande, c.Duree, 0, c.NumeroMatiere, c.Place});
      Base.XiRelationDemandeReservationHistoriqueCoursRessource->CreerArticle(
          TypeRelationDemandeReservationHistoriqueCoursRessource{0, historique, salle, c.DomaineCours});
      Base.XiRelationDemandeReservationDestinataire->CreerArticle(
          TypeRelationDemandeReservationDestinataire{0, demande, {Grp, groupe}});
      Base.XiRelationDemandeReservationSalleInitiale->CreerArticle(
          TypeRelationDemandeReservationSalleInitiale{0, demande, salle, erd_Affectes});
    }
  }

  void AttributsDesCours() {
    // Every course made and last changed by one user copy, as an administrator's would be.
    const uint32_t administrateur =
        Base.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Administrateur", "", 0});
    uint32_t motif = 0;
    for (uint32_t cours : ListeCours) {
      TypeCours c = *Base.XiCours->Contenu(cours);
      c.GenreCreateur = c.GenreDernierModifiant = dmUtilisateur;
      c.Createur = c.DernierModifiant = administrateur;
      Base.XiCours->EcrireArticle(cours, c);
      const bool place = c.Place < PlacesSemaine;
      // One placed course in ten wishes its own place; one placed simple course in twenty-five is cancelled once.
      if (c.ParenteCours != TypeParenteCours::CoursPere && Alea.Chance(10) && place) {
        Base.XiDisponibiliteCours->CreerArticle(
            TypeDisponibiliteCours{0, GRVoeu, cours, c.Place, c.Place + c.Duree - 1, c.DomaineCours});
        ++S.DisponibilitesCours;
      }
      if (!place || c.ParenteCours != CoursSimple || !Alea.Chance(4)) continue;
      if (motif == 0) motif = Base.XiMotifAnnulation->CreerArticle(TypeMotifAnnulation{0, "Sortie", false});
      TypeAnnulationCours a;
      Base.XiAnnulationCours->InitialiserArticle(a);
      const auto semaine = static_cast<int32_t>(c.DomaineCours.PremiereSemaine());
      a.NumeroCours = cours;
      a.DomaineAnnulation = TypeDomaine::Intervalle(semaine, semaine);
      a.Place = c.Place;
      a.Duree = c.Duree;
      a.NumeroMatiere = c.NumeroMatiere;
      a.NumeroTypologie = Base.XiTypologieCours->NumeroTypologieParDefaut;
      a.NumeroPonderation = c.NumeroPonderation;
      a.NumeroPonderationT2 = c.NumeroPonderationT2;
      a.NumeroMotifAnnulation = motif;
      a.GenreModifiant = dmUtilisateur;
      a.Modifiant = administrateur;
      const uint32_t annulation = Base.XiAnnulationCours->CreerArticle(a);
      for (uint32_t relation : Base.XiRelationCours->ChercherParNumeroCours(cours)) {
        TypeRelationAnnulationCoursRessource r;
        Base.XiRelationAnnulationCoursRessource->InitialiserArticle(r);
        r.NumeroAnnulationCours = annulation;
        r.NumeroRessource = Base.XiRelationCours->Contenu(relation)->NumeroRessource;
        r.DomaineRelation = a.DomaineAnnulation;
        Base.XiRelationAnnulationCoursRessource->CreerArticle(r);
      }
      ++S.Annulations;
    }
  }

  TBaseXiZK& Base;
  TProfilPlanning Profil;
  TAlea Alea;
  TConstructeurPlanning P;
  TStatistiquesPlanning S;
  int32_t PlacesSemaine = 0;
  TypeDomaine SemainesScolaires;
  uint32_t Centre = 0, Annexe = 0;
  std::vector<uint32_t> ListeCours;
  std::vector<uint32_t> ListeEleves;
  std::vector<uint32_t> Matieres, ListeProfesseurs, ListeSalles, ListeMultiples, ListeGroupes;
  std::vector<TClasse> ListeClasses;
  std::unordered_map<uint32_t, std::vector<uint32_t>> Conflits, GroupesDeClasse;
  std::unordered_map<uint32_t, std::vector<TypeDomaine>> Occupations;
};

// ---- Fingerprint ----
struct THachage {
  uint64_t Valeur = 1469598103934665603ull;  // FNV-1a
  void Octets(const void* AOctets, size_t ATaille) {
    const auto* o = static_cast<const unsigned char*>(AOctets);
    for (size_t i = 0; i < ATaille; ++i) Valeur = (Valeur ^ o[i]) * 1099511628211ull;
  }
};

template <class T>
struct EstTableau : std::false_type {};
template <class T, size_t N>
struct EstTableau<std::array<T, N>> : std::true_type {};

template <class T>
void Hacher(THachage& AH, const T& AValeur) {
  if constexpr (std::is_same_v<T, std::string>) {
    const uint64_t n = AValeur.size();
    AH.Octets(&n, sizeof n);
    AH.Octets(AValeur.data(), AValeur.size());
  } else if constexpr (std::is_same_v<T, TypeDomaine>) {
    const uint64_t v = AValeur.Valeur();
    AH.Octets(&v, sizeof v);
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    const double v = AValeur.Valeur();
    AH.Octets(&v, sizeof v);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    AH.Octets(&AValeur, sizeof AValeur);
  } else if constexpr (EstTableau<T>::value) {
    for (const auto& x : AValeur) Hacher(AH, x);
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access>>(
        [&](auto AMembre) { Hacher(AH, AValeur.*AMembre.pointer); });
  } else {
    static_assert(sizeof(T) == 0, "a field type the fingerprint does not know");
  }
}

template <class X>
void HacherTable(THachage& AH, X* ATable) {
  auto parcours = ATable->ParcourirTout();
  uint32_t n;
  while (parcours.Suivant(n)) {
    AH.Octets(&n, sizeof n);
    Hacher(AH, parcours.Article->Contenu);
  }
  const uint32_t fin = 0;  // ends the table's records
  AH.Octets(&fin, sizeof fin);
}

}  // namespace

std::string TStatistiquesPlanning::Texte() const {
  char texte[1024];
  std::snprintf(
      texte, sizeof texte,
      "%d professeurs, %d salles (%d multiples), %d classes, %d parties, %d groupes, %d matieres; "
      "%d eleves, %d sejours (%d entrants, %d sortants); %d cours (%d simples, %d peres, %d fils), "
      "%d places, %d non places, %d par quinzaine, %d mobiles, %d relations de cours, %d heures placees; "
      "%d indisponibilites, %d voeux, %d periodes de vacances, %d sites, %d liens de parties; %d voeux de cours, "
      "%d annulations; %d responsables, %d absences, %d notes",
      Professeurs, Salles, SallesMultiples, Classes, Parties, Groupes, Matieres, Eleves, Sejours, Entrants, Sortants,
      Cours, CoursSimples, CoursPeres, CoursFils, CoursPlaces, CoursNonPlaces, CoursQuinzaine, CoursMobiles,
      RelationsCours, HeuresPlacees, Indisponibilites, Voeux, JoursFeries, Sites, LiensPartie, DisponibilitesCours,
      Annulations, Responsables, Absences, Notes);
  return texte;
}

TProfilPlanning TProfilPlanning::Echelle(int32_t ACours) {
  TProfilPlanning p = Evaluation();
  const auto proportion = [&](int32_t AValeur) {
    return std::max(1, static_cast<int32_t>(static_cast<int64_t>(AValeur) * ACours / p.Cours));
  };
  p.Professeurs = proportion(p.Professeurs);
  p.Salles = std::max(proportion(p.Salles), 4 * proportion(p.SallesMultiples));
  p.SallesMultiples = proportion(p.SallesMultiples);
  p.Eleves = proportion(p.Eleves);
  p.Classes = proportion(p.Classes);
  p.Groupes = proportion(p.Groupes);
  p.Matieres = proportion(p.Matieres);
  p.Cours = ACours;
  return p;
}

TStatistiquesPlanning GenererPlanning(TBaseXiZK& ABase, const TProfilPlanning& AProfil) {
  return TGenerateur(ABase, AProfil).Generer();
}

uint64_t EmpreintePlanning(TBaseXiZK& ABase) {
  THachage h;
  const TParametresTemps& temps = *ABase.ParametresTemps;
  Hacher(h, temps.GetPremiereDate());
  Hacher(h, temps.GetDomaine());
  Hacher(h, temps.GetPlacesParJour());
  Hacher(h, temps.GetJoursOuvres().Valeur());
  HacherTable(h, ABase.XiMatiere);
  HacherTable(h, ABase.XiSite);
  HacherTable(h, ABase.XiTrajetSite);
  HacherTable(h, ABase.XiJourFerie);
  HacherTable(h, ABase.XiRessource);
  HacherTable(h, ABase.XiDisponibiliteRessource);
  HacherTable(h, ABase.XiRelationRessources);
  HacherTable(h, ABase.XiPartition);
  HacherTable(h, ABase.XiRelationRessourcePartition);
  HacherTable(h, ABase.XiLiensPartie);
  HacherTable(h, ABase.XiEleve);
  HacherTable(h, ABase.XiRelationRessourceEleve);
  HacherTable(h, ABase.XiResponsable);
  HacherTable(h, ABase.XiRelationEleveResponsable);
  HacherTable(h, ABase.XiAbsenceEleve);
  HacherTable(h, ABase.XiServiceNotation);
  HacherTable(h, ABase.XiDevoir);
  HacherTable(h, ABase.XiNoteDEleve);
  HacherTable(h, ABase.XiCours);
  HacherTable(h, ABase.XiRelationCours);
  HacherTable(h, ABase.XiRelationParenteCours);
  HacherTable(h, ABase.XiDisponibiliteCours);
  HacherTable(h, ABase.XiAnnulationCours);
  HacherTable(h, ABase.XiRelationAnnulationCoursRessource);
  return h.Valeur;
}

}  // namespace korvo
