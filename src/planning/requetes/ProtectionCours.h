// The parent of the current course, a walk of the current course and its children, and the access protection of
// courses and rooms: whether the connected user (or a given administered person) may change the current course or
// resource. These routines work on the planning base in use (GetBaseXiZK, set by whoever loads it) and its
// current-article cursors; each cursor a routine moves is put back on every path (exceptions included) unless said
// otherwise. Main thread only: they move the base's shared cursors and rely on the caller's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/XiCourant.h"

namespace korvo {

class TBaseXiZK;

// The planning base in use (GetBaseXiZK); raises when none is.
TBaseXiZK& BaseZKEnCours();

// Saves a table's cursor on construction and puts it back on destruction: the same current article, and the window
// as it was (a caller's edits not yet written are kept).
template <class T>
class TCurseurSauve {
 public:
  explicit TCurseurSauve(TXiCourant<T>* AXi) : FCurseur(AXi->Curseur()), FFenetre(FCurseur->Contenu) {
    FCurseur->Sauver();
  }
  ~TCurseurSauve() {
    FCurseur->Restaurer();
    FCurseur->Contenu = FFenetre;
  }
  TCurseurSauve(const TCurseurSauve&) = delete;
  TCurseurSauve& operator=(const TCurseurSauve&) = delete;

 private:
  TGestionCourant_<T>* FCurseur;
  T FFenetre;
};

// The current course's parent: true for a parent course (cursor unchanged), false for a simple course; for a child,
// the parent-link cursor goes to its link and the course cursor to the parent (the answer is that move's success);
// without a link, both cursors stay and the answer is false.
bool AccederCoursPereDuCoursCourant();

// Called on the current course (and the base, and the weeks given to the walk); true ends the walk.
using TTraitementCours = std::function<bool(TBaseXiZK& ABase, const TypeDomaine& ADomaine)>;
// Calls ATraitement on the current course when AAvecCoursCourant, then on each of its children (in the order of the
// children's list) that exists and whose link to it exists, each made current; answers the first true. The course
// and parent-link cursors are put back afterwards.
bool PourCoursCourantEtSesFils(const TTraitementCours& ATraitement, const TypeDomaine& ADomaine,
                               bool AAvecCoursCourant);

// The course rule: whether the administered person may change the current course (its own protection, owner and
// data-server administrators; the protection rows of its parent for a child course).
bool AccesAutoriseCoursCourant(const TypeAdministre& AAdministre);
// A protected current course that the connected user's copy may not change.
bool CoursCourantEstProtege();
// Moves the course cursor to the course (left there); false for a missing course.
bool CoursEstProtege(uint32_t ACours);

// The room rule: only a protected room is ever refused.
bool AccesAutoriseRessourceCourante(const TypeAdministre& AAdministre);
// Whether the connected user's copy may not change the current resource; raises EExceptionArticleInexistant when a
// protected room meets a connected user with no copy.
bool RessourceCouranteEstProtegee();
// False while the base is in simulation; else moves the resource cursor to the resource (left there): false for a
// missing resource.
bool RessourceEstProtegee(uint32_t ARessource);

// The administered persons of that kind in the resource's protection rows, ascending.
std::vector<uint32_t> ListeAdministresProtectionRessource(uint32_t ARessource, TypeGenreAdministre AGenre);
// The first protection row at or after (resource's genre, resource, administered person) when it is the same
// resource's, of the same kind of person and a person of the same name; else 0.
uint32_t ArticleProtectionRessource(uint32_t ARessource, const TypeAdministre& AAdministre);

}  // namespace korvo
