// The planning's cousinage classes: a resource as a cousin course binds it (TRessourceZK), a resource bound by the
// evaluated course (TRessourceEvalueeZK: how it is counted and which cousin resources cover it), and the cousinage
// of a cousin course with the copy of its record (TCousinageZK: whether the connected user may move it).
//
// The three are allocated and initialised by the course evaluation context (ContexteEvalCours.h), main thread only;
// they hold copies of the records so that an evaluation does not read the tables again.
#pragma once

#include <cstdint>

#include "planning/placement/CalContexte.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

// A room standing for several rooms (a room group, also called a multiple room).
inline bool EstGroupeSalles(const TypeRessource& ARessource) {
  return ARessource.Genre == Salle && ARessource.NombreSalles > 1;
}

// A class or one of its parts (TD or option).
inline bool EstClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TD || AGenre == Option;
}

class TRessourceZK : public TRessourceCousine {
  KORVO_CLASSE(TRessourceZK, TRessourceCousine)
 public:
  void Initialiser(uint32_t ANumero, const TypeRessource& AContenu) {
    FNumero = ANumero;
    FContenu = AContenu;
  }
  bool EstGroupeSalles() const { return korvo::EstGroupeSalles(FContenu); }

  uint32_t FNumero = 0;
  TypeRessource FContenu;
};

class TRessourceEvalueeZK : public TRessourceEvaluee {
  KORVO_CLASSE(TRessourceEvalueeZK, TRessourceEvaluee)
 public:
  // The resource's number and record, its relations with the evaluated course, the weeks it is present through
  // the rooms it stands for (echo) and all the weeks it is present.
  void Initialiser(const TRessourceZK& ARessource, const TCardinalDynArray& ARelations,
                   const TypeDomaine& ADomainePresenceParEcho, const TypeDomaine& ADomainePresence);
  bool EstGroupeSalles() const { return korvo::EstGroupeSalles(FContenu); }

  // A room group's capacity is counted by occurrences; any other resource by superposition.
  TypeCategorieCousinage GetCategorie() const override;
  // The same resource; for a TD or option, any class too. False for none.
  bool CouvertePar(const TRessourceCousine* ACousine) const override;

  uint32_t FNumero = 0;
  TypeRessource FContenu;
  TypeDomaine FDomainePresenceParEcho;
};

class TCousinageZK : public TCousinage {
  KORVO_CLASSE(TCousinageZK, TCousinage)
 public:
  // Sets the cousinage; the per-day weeks are taken over. The cousin is protected when its record is and the
  // connected user may not change it (asked of the planning base in use; the course cursor is put back).
  void Initialiser(TRessourceEvalueeZK* ARessourceEvaluee, TRessourceZK* ARessourceCousine, uint32_t ANumeroRelation,
                   uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                   const TypeDomaine& ADomaineCousinageTousJours, const TypeDomaine& ADomaineCousinageMemeJour,
                   TDomaineDynArray ADomaineCousinageParJour, const TypeCours& AContenuCours);

  TRessourceEvalueeZK* RessourceEvalueeZK() const { return static_cast<TRessourceEvalueeZK*>(RessourceEvaluee); }
  TRessourceZK* RessourceCousineZK() const { return static_cast<TRessourceZK*>(RessourceCousine); }

  uint32_t FNumeroRelation = 0;
  TypeCours FContenuCours;
  bool FCousinProtege = false;
};

}  // namespace korvo
