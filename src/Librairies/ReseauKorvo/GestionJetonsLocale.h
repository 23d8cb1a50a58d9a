// TGestionJetonsLocale: the tokens counted where they are granted (the controller's own count, and servers that
// work without a controller): one count per kind, an optional limit per kind, and a hook that receives the counts
// after each change (the controller writes them into the data server's record, NbUtilisateursLogues). Main thread
// only.
#pragma once

#include <functional>
#include <unordered_map>

#include "Librairies/ReseauKorvo/I_GestionJetons.h"

namespace korvo {

class TGestionJetonsLocale : public TObjetInterfacable, public virtual IGestionJetons {
  KORVO_CLASSE(TGestionJetonsLocale, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionJetons)
 public:
  explicit TGestionJetonsLocale(bool libererAZero = true) : TObjetInterfacable(libererAZero) {}

  // The largest count of a kind (0: no limit).
  void SetLimite(TypeGenreJeton genre, uint32_t limite) { FLimites[genre] = limite; }
  void SetSurChangement(std::function<void(const TypeNbJetons&)> rappel) { FSurChangement = std::move(rappel); }

  void PrendreJeton(uint32_t identConnexion, TypeGenreJeton genre, TSuite suite) override;
  void RendreJeton(uint32_t identConnexion) override;
  TypeNbJetons NombreJetons() override { return FNombres; }

 private:
  TypeNbJetons FNombres{};
  TypeNbJetons FLimites{};
  std::unordered_map<uint32_t, TypeGenreJeton> FDetenteurs;
  std::function<void(const TypeNbJetons&)> FSurChangement;
};

}  // namespace korvo
