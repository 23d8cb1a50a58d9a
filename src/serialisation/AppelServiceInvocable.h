// One call of an invocable method being marshalled: a container per parameter descriptor, the capture of a
// caller's frame, the writing and reading of the inputs and outputs through a formatter, and the return of the
// outputs into the caller's frame.
#pragma once

#include <cstdint>
#include <vector>

#include "serialisation/ServiceInvocable.h"

namespace korvo {

class TAppelServiceInvocable {
 public:
  explicit TAppelServiceInvocable(const TInfoMethodeServiceInvocable& methode);
  // Frees the containers and the values they own.
  ~TAppelServiceInvocable();
  TAppelServiceInvocable(const TAppelServiceInvocable&) = delete;
  TAppelServiceInvocable& operator=(const TAppelServiceInvocable&) = delete;

  // The frame of the containers' values (one address per descriptor), for InvoquerMethode.
  TypeCadreAppel Pile() const { return FPile.data(); }
  // Copies the input values of a caller's frame into the containers.
  void CapturerEntrees(TypeCadreAppel pile);
  void EcrireEntrees(IFormatter* formateur);
  void LireEntrees(IFormatter* formateur);
  void EcrireSorties(IFormatter* formateur);
  void LireSorties(IFormatter* formateur);
  // Hands the output values over to a caller's frame (objects the caller's variables held are not freed).
  void RestituerSorties(TypeCadreAppel pile);

 private:
  // Lets the serialisers of the first parameters take what they need from the others' values (the genre that
  // chooses an article's table, for instance).
  void LireAutresParametres();

  const TInfoMethodeServiceInvocable& FMethode;
  std::vector<TConteneurParametre*> FConteneurs;
  std::vector<void*> FPile;
  // The container holds a caller's value (captured): it is let go, never freed.
  std::vector<bool> FEmpruntes;
};

}  // namespace korvo
