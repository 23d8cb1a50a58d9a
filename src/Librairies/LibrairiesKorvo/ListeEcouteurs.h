// TListeEcouteurs: the listener list of a multicast invoker, copied on write so that a call in progress keeps
// its snapshot while listeners are added or removed, with a suspension count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace korvo {

template <class E>
class TListeEcouteurs {
 public:
  using TInstantane = std::shared_ptr<const std::vector<E>>;

  // Appends a listener (the same one may be added twice); answers its position.
  int32_t Ajouter(const E& ecouteur) {
    auto liste = std::make_shared<std::vector<E>>(*FEcouteurs);
    liste->push_back(ecouteur);
    FEcouteurs = std::move(liste);
    return static_cast<int32_t>(FEcouteurs->size()) - 1;
  }
  // Removes the first occurrence; answers the position it had, -1 when absent.
  int32_t Enlever(const E& ecouteur) {
    for (size_t i = 0; i < FEcouteurs->size(); ++i)
      if ((*FEcouteurs)[i] == ecouteur) {
        auto liste = std::make_shared<std::vector<E>>(*FEcouteurs);
        liste->erase(liste->begin() + static_cast<std::ptrdiff_t>(i));
        FEcouteurs = std::move(liste);
        return static_cast<int32_t>(i);
      }
    return -1;
  }
  void Suspendre() { ++FSuspension; }
  // A resume without a matching suspension is ignored (the count never goes below 0).
  void Reprendre() {
    if (FSuspension > 0) --FSuspension;
  }
  bool Suspendue() const { return FSuspension != 0; }
  int32_t Nombre() const { return static_cast<int32_t>(FEcouteurs->size()); }
  // The list as it is now; later changes build a new list and leave this one as it is.
  TInstantane Instantane() const { return FEcouteurs; }

 private:
  TInstantane FEcouteurs = std::make_shared<const std::vector<E>>();
  int32_t FSuspension = 0;
};

}  // namespace korvo
