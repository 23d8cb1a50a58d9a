// The fixture of the resource service tests: a planning base of ten places a day, Monday to Friday, with its
// query objects, the base in use set to it, the resource service registered in its proxy list, and helpers that
// create resources, partitions and availability records and read the class of a raised result.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseServicesEssai.h"
#include "CopiesUtilisateursEssai.h"
#include "DroitsProfilEssai.h"
#include "ServicesVoisinsEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ImplServiceZK_Classe.h"
#include "planning/services/ImplServiceZK_Ressource.h"

namespace korvo::tests {

// The planning queries are built with the base (multiple rooms).
struct TRequetesAvantBase {
  TRequetesAvantBase() { InitialiserRequetesPlanning(); }
};

// Ten places a day, Monday to Friday.
struct TRessourcesEssai : TRequetesAvantBase, TBaseServicesEssai {
  TRessourcesEssai() {
    AppelEnTransaction(*Xi, [&] {
      Xi->ParametresTemps->SetPlacesParJour(10);
      Xi->ParametresTemps->SetJoursOuvres(0b111110);
    });
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode = {}) {
    TypeRessource r;
    Xi->XiRessource->InitialiserArticleDeGenre(r, AGenre);
    r.Nom = ANom;
    r.Code = ACode;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiRessource->CreerArticle(r); });
    return n;
  }
  void MettreDansPartition(uint32_t ARessource, uint32_t APartition) {
    AppelEnTransaction(*Xi, [&] {
      TypeRelationRessourcePartition rel;
      rel.NumeroRessource = ARessource;
      rel.NumeroPartition = APartition;
      Xi->XiRelationRessourcePartition->CreerArticle(rel);
    });
  }
  uint32_t Partition(uint32_t AClasse, const std::string& ANom) {
    TypePartition p;
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiPartition->CreerArticle(p); });
    return n;
  }
  // The room ASalle inside the multiple room AMultiple.
  void Contenir(uint32_t AMultiple, uint32_t ASalle) {
    AppelEnTransaction(*Xi, [&] {
      TypeRelationRessources r;
      Xi->XiRelationRessources->InitialiserArticle(r);
      r.GenreRessource1 = Salle;
      r.NumeroRessource1 = AMultiple;
      r.GenreRessource2 = Salle;
      r.NumeroRessource2 = ASalle;
      Xi->XiRelationRessources->CreerArticle(r);
    });
  }
  uint32_t SalleMultiple(const std::string& ANom, int32_t ANombreSalles) {
    const uint32_t n = Ressource(Salle, ANom);
    AppelEnTransaction(*Xi, [&] {
      TypeRessource r = Lire(n);
      r.NombreSalles = ANombreSalles;
      Xi->XiRessource->ModifierArticle(n, r);
    });
    return n;
  }
  // (genre, first place, last place, weeks) of the resource's records, sorted.
  std::vector<std::tuple<int, int32_t, int32_t, std::string>> Dispos(uint32_t ARessource) {
    std::vector<std::tuple<int, int32_t, int32_t, std::string>> r;
    for (uint32_t n : Xi->XiDisponibiliteRessource->ListeDeRessource(ARessource)) {
      const TypeDisponibiliteRessource& d = *Xi->XiDisponibiliteRessource->Contenu(n);
      r.emplace_back(d.Genre, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.ToString());
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  TypeResultatModificationDisponibilite Ajouter(uint32_t ARessource, int32_t AJour1, int32_t AJour2, int32_t APlace1,
                                                int32_t APlace2, TypeDomaine W = TypeDomaine::Intervalle(1, 4),
                                                TypeGenreDisponibilite AGenre = GRDisponibilite) {
    TypeResultatModificationDisponibilite issue = RMI_Erreur;
    AppelEnTransaction(*Xi, [&] {
      std::ignore = Service->AjouterUneDisponibilite(ARessource, AGenre, W, AJour1, AJour2, APlace1, APlace2, issue);
    });
    return issue;
  }
  TypeResultatModificationDisponibilite Enlever(uint32_t ARessource, int32_t AJour1, int32_t AJour2, int32_t APlace1,
                                                int32_t APlace2, TypeDomaine W = TypeDomaine::Intervalle(1, 4)) {
    TypeResultatModificationDisponibilite issue = RMI_Erreur;
    AppelEnTransaction(*Xi, [&] {
      std::ignore =
          Service->EnleverUneDisponibilite(ARessource, GRDisponibilite, W, AJour1, AJour2, APlace1, APlace2, issue);
    });
    return issue;
  }
  const TypeRessource& Lire(uint32_t ARessource) { return *Xi->XiRessource->Contenu(ARessource); }
  // A course of the resources over the weeks (placed at APlace, or beyond the week's places), with the subject,
  // weighting and typology a course needs (made once).
  uint32_t Cours(const std::vector<uint32_t>& ARessources, int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines,
                 uint32_t AMatiere = 0) {
    uint32_t cours = 0;
    AppelEnTransaction(*Xi, [&] {
      if (FMatiere == 0) {
        TypeMatiere m;
        m.Libelle = "Mathématiques";
        FMatiere = Xi->XiMatiere->CreerArticle(m);
        Xi->XiPonderation->NumeroPonderationParDefaut = Xi->XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
        TypeTypologieCours t;
        Xi->XiTypologieCours->InitialiserArticle(t);
        t.Nom = "Aucun";
        Xi->XiTypologieCours->NumeroTypologieParDefaut = Xi->XiTypologieCours->CreerArticle(t);
      }
      TypeCours c;
      Xi->XiCours->InitialiserArticle(c);
      c.NumeroMatiere = AMatiere ? AMatiere : FMatiere;
      c.Etat = APlace < Xi->ParametresTemps->NombrePlacesSemaine() ? Pose : APoser;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = ASemaines;
      cours = Xi->XiCours->CreerArticle(c);
      for (uint32_t n : ARessources) {
        TypeRelationCours r;
        r.NumeroCours = cours;
        r.NumeroRessource = n;
        r.Genre = Lire(n).Genre;
        r.DomaineRelation = ASemaines;
        Xi->XiRelationCours->CreerArticle(r);
      }
    });
    return cours;
  }
  uint32_t FMatiere = 0;
  template <class F>
  std::string Refus(F&& AAppel) {
    return RefusEnTransaction(*Xi, AAppel);
  }
  TBaseEnCours EnCours{*Xi};
  TRef<TServiceRessource> Service{TServiceInvocable::CreerService<TServiceRessource>(&Liste, nullptr, Xi.get())};
};

// The same with the base's proxy list set: the sibling-service doubles, the resource and the class services in it.
struct TRessourcesVoisinsEssai : TRessourcesEssai {
  TRessourcesVoisinsEssai() {
    Voisins.Inscrire(Liste);
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
  }
  ~TRessourcesVoisinsEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    // The doubles go before the list.
    Liste.Vider();
  }
  uint32_t Creer(TypeGenreRessource AGenre, const std::string& ANom, uint32_t APartition = 0,
                 const std::string& ACode = {}, const std::string& APrenom = {}) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      Service->CreerRessource(AGenre, ACode, ANom, APrenom, 0x123456, APartition, true, 25, 700, false, n);
    });
    return n;
  }
  // (genre 1, number 1, genre 2, number 2, extracted) of every resource relation.
  std::set<std::tuple<int, uint32_t, int, uint32_t, bool>> Relations() {
    std::set<std::tuple<int, uint32_t, int, uint32_t, bool>> r;
    for (uint32_t n : Xi->XiRelationRessources->Numeros()) {
      const TypeRelationRessources& rel = *Xi->XiRelationRessources->Contenu(n);
      r.emplace(rel.GenreRessource1, rel.NumeroRessource1, rel.GenreRessource2, rel.NumeroRessource2, rel.EstExtrait);
    }
    return r;
  }
  // Counts of the tables a creation or a deletion writes, with the generator's fingerprint.
  std::vector<uint64_t> Etat() {
    TBaseXiZK& b = *Xi;
    return {EmpreintePlanning(b),
            b.XiRessource->Nombre(),
            b.XiRelationRessources->Nombre(),
            b.XiRelationRessourcePartition->Nombre(),
            b.XiAuthentifiant->Nombre(),
            b.XiDisponibiliteRessource->Nombre(),
            b.XiPartition->Nombre(),
            b.XiLiensPartie->Nombre()};
  }
  TServicesVoisinsEssai Voisins{*Xi};
  TRef<TServiceClasse> Classes{TServiceInvocable::CreerService<TServiceClasse>(&Liste, nullptr, Xi.get())};
};

// The resource service tests as users of a served user base.
class ServiceRessourceDroits : public DroitsProfil {
 protected:
  uint32_t CopieGroupe(uint32_t AGroupe) { return CopieGroupeEssai(*e.Xi, AGroupe); }
  uint32_t CopieUtilisateur(uint32_t AUtilisateur) { return CopieUtilisateurEssai(*e.Xi, AUtilisateur); }
  size_t Protections(uint32_t ARessource) {
    size_t n = 0;
    for (uint32_t p : e.Xi->XiProtectionRessource->Numeros())
      n += e.Xi->XiProtectionRessource->Contenu(p)->NumeroRessource == ARessource;
    return n;
  }
  TRessourcesEssai e;
};

}  // namespace korvo::tests
