// INetFormatterMonoFichier: a formatter of a single-file base that builds the skeleton of the file it walks and
// copies chosen parts of it, byte for byte, into another stream.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bases/moteur/SqueletteNetFichier.h"

namespace korvo {

class INetFormatterMonoFichier : public virtual IInterface {
  KORVO_INTERFACE(INetFormatterMonoFichier, "{2F8A6D13-94C7-4B5E-A0D2-7C1E3B59F864}")
 public:
  // Parses the whole file without building anything (headers, "PARAM", "DATA" sections, whole commands; a torn
  // tail is left out) and answers its skeleton. The position is restored; raises on a malformed file.
  virtual std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* decoupeur) = 0;
  // Copies into `cible` the skeleton's elements of the genres (empty set: all), except the data sections named
  // in `exclus`; the base header's block count is lowered by the excluded sections. Raises
  // EExceptionEcritureFichier when a copy falls short.
  virtual void EcrireDepuisSquelette(const TSqueletteNetFichier& squelette, TStream& cible,
                                     TypeGenresElementsSquelette genres, const std::vector<std::string>& exclus) = 0;

 protected:
  ~INetFormatterMonoFichier() = default;
};

}  // namespace korvo
