// The curriculum and module services over a served base, with the curriculum-subject service they call, a few
// subjects, a course type, choice labels, curricula, modules and a family of both genres; the subject rows of an
// element described as a copy must reproduce them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EntitesEssai.h"
#include "planning/entites/ServiceZK_Cursus.h"
#include "planning/entites/ServiceZK_Module.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo::tests {

class CursusServis : public EntitesServies {
 protected:
  CursusServis() {
    AppelEnTransaction(*Xi, [&] {
      Maths = P->Matiere("Maths");
      Physique = P->Matiere("Physique");
      Chimie = P->Matiere("Chimie");
      ClasseA = P->Ressource(korvo::Classe, "1A");
      TypeTypologieCours t;
      Xi->XiTypologieCours->InitialiserArticle(t);
      t.Nom = "CM";
      CM = Xi->XiTypologieCours->CreerArticle(t);
    });
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Cursus, GF_Modules}), "Domaines", n);
      korvo::ServiceSousFamille(*Liste)->Creer("Sciences", n, SousFamille);
    });
  }

  uint32_t Cursus(const std::string& ALibelle, const std::string& ACode = {}) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiCursus->CreerArticle(TypeCursus{0, ALibelle, ACode, 0}); });
    return n;
  }
  uint32_t Module(const std::string& ALibelle, const std::string& ACode = {}) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiModule->CreerArticle(TypeModule{0, ALibelle, ACode, 0}); });
    return n;
  }
  // A choice label row of that text (several rows may share a text).
  uint32_t Libelle(const std::string& ATexte) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, ATexte, 0});
    });
    return n;
  }
  // The subject in the element, elective under ALibelle when given.
  uint32_t Ligne(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle = 0) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeMatiereCursus m;
      Xi->XiMatiereCursus->InitialiserArticle(m);
      m.NumeroMatiere = AMatiere;
      m.GenreApport = AGenre;
      m.NumeroElement = AElement;
      m.Nature = ALibelle != 0 ? NA_AuChoix : NA_Obligatoire;
      m.NumeroLibelle = ALibelle;
      n = Xi->XiMatiereCursus->CreerArticle(m);
    });
    return n;
  }
  // The curriculum includes the module (written directly, no label test).
  uint32_t Inclure(uint32_t ACursus, uint32_t AModule) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, ACursus, AModule});
    });
    return n;
  }
  // The element joins the sub-family.
  void Ranger(TypeGenreFamilles AGenre, uint32_t AElement) {
    uint32_t n = 0;
    AppelEnTransaction(
        *Xi, [&] { korvo::ServiceFamille(*Liste)->AjouterSousFamilleAElement(SousFamille, AGenre, AElement, n); });
  }
  // The sub-families of the element for that genre.
  std::vector<uint32_t> Familles(TypeGenreFamilles AGenre, uint32_t AElement) {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiRelationFamille->ListeRelationsDeElement(AElement, AGenre))
      r.push_back(Xi->XiRelationFamille->Contenu(n)->NumeroSousFamille);
    return r;
  }
  // The subjects of the element's rows, in row order.
  std::vector<uint32_t> MatieresDe(TypeGenreApport AGenre, uint32_t AElement) {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement))
      r.push_back(Xi->XiMatiereCursus->Contenu(n)->NumeroMatiere);
    return r;
  }

  // The resource follows the curriculum.
  uint32_t Suivi(uint32_t ARessource, uint32_t ACursus) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiRessourceCursus->CreerArticle(TypeRessourceCursus{0, ARessource, ACursus, 0});
    });
    return n;
  }
  // A quota of the row for the course type, in minutes.
  uint32_t Quotite(uint32_t ALigne, uint32_t ATypologie, int32_t AMinutes = 60) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiApportCursus->CreerArticle(TypeApportCursus{0, ALigne, ATypologie, AMinutes});
    });
    return n;
  }
  // The follower chose the quota.
  uint32_t Personnalisation(uint32_t ASuivi, uint32_t AQuotite) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Xi->XiPersonnalisationCursus->CreerArticle(TypePersonnalisationCursus{0, ASuivi, AQuotite});
    });
    return n;
  }

  // A subject row as a copy must reproduce it: subject, nature, credits, its label's text and credits and the rank of
  // that label among the element's (0 without one), its quotas (type, minutes).
  struct TLigneCopiee {
    uint32_t Matiere = 0;
    TypeNatureApport Nature = NA_Obligatoire;
    double ECTS = 0;
    std::string Libelle;
    double ECTSLibelle = 0;
    size_t RangLibelle = 0;
    std::vector<std::pair<uint32_t, int32_t>> Quotites;
    friend bool operator==(const TLigneCopiee&, const TLigneCopiee&) = default;
  };
  // The element's rows by subject.
  std::vector<TLigneCopiee> Description(TypeGenreApport AGenre, uint32_t AElement) {
    std::vector<std::pair<uint32_t, TypeMatiereCursus>> lignes;
    for (uint32_t n : Xi->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement))
      lignes.emplace_back(n, *Xi->XiMatiereCursus->Contenu(n));
    std::sort(lignes.begin(), lignes.end(),
              [](const auto& x, const auto& y) { return x.second.NumeroMatiere < y.second.NumeroMatiere; });
    std::vector<uint32_t> libelles;
    std::vector<TLigneCopiee> r;
    for (const auto& [n, l] : lignes) {
      TLigneCopiee d;
      d.Matiere = l.NumeroMatiere;
      d.Nature = l.Nature;
      d.ECTS = l.ECTS;
      if (l.NumeroLibelle != 0) {
        const TypeLibelleMatiereCursus& libelle = *Xi->XiLibelleMatiereCursus->Contenu(l.NumeroLibelle);
        d.Libelle = libelle.Libelle;
        d.ECTSLibelle = libelle.ECTS;
        auto rang = std::find(libelles.begin(), libelles.end(), l.NumeroLibelle);
        if (rang == libelles.end()) rang = libelles.insert(rang, l.NumeroLibelle);
        d.RangLibelle = static_cast<size_t>(rang - libelles.begin()) + 1;
      }
      for (uint32_t a : Xi->XiApportCursus->ChercherParNumeroMatiereCursus(n)) {
        const TypeApportCursus& q = *Xi->XiApportCursus->Contenu(a);
        d.Quotites.emplace_back(q.NumeroType, q.QuotiteMatiere);
      }
      std::sort(d.Quotites.begin(), d.Quotites.end());
      r.push_back(std::move(d));
    }
    return r;
  }
  // The label rows the element's rows use, ascending.
  std::vector<uint32_t> LibellesDe(TypeGenreApport AGenre, uint32_t AElement) {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiMatiereCursus->ChercherParGenreApportEtNumeroElement(AGenre, AElement))
      if (const uint32_t l = Xi->XiMatiereCursus->Contenu(n)->NumeroLibelle; l != 0) r.push_back(l);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
  }

  TRef<IServiceCursus> ServiceC{korvo::ServiceCursus(*Liste)};
  TRef<IServiceModule> ServiceM{korvo::ServiceModule(*Liste)};
  uint32_t Maths = 0, Physique = 0, Chimie = 0, ClasseA = 0, CM = 0, SousFamille = 0;
};

using V = std::vector<uint32_t>;

}  // namespace korvo::tests
