// Test fixtures: a base of counter blocks whose commands append a value, and an instanciator of such bases.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bases/InstanciateurBase.h"
#include "bases/NetBase.h"

namespace korvo::tests {

class TNetCompteur : public TCustomNetDonnee {
  KORVO_CLASSE(TNetCompteur, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->EcrireLongInt(static_cast<int32_t>(Valeurs.size()));
    for (int32_t v : Valeurs) f->EcrireLongInt(v);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override {
    Valeurs.clear();
    int32_t n = 0;
    f->LireLongInt(n);
    if (n < 0 || n > f->GetFlux()->Restant() / 4) TCustomFormateur::ErreurLecture();
    Valeurs.resize(static_cast<size_t>(n));
    for (int32_t& v : Valeurs) f->LireLongInt(v);
  }
  [[nodiscard]] TRef<IResultat> AppliquerCommande(TCommandeModification* commande) override;
  // A whole write that lists an error (as a reference written as 0 does) when the text is set.
  TRef<IResultat> ExtraireErreurs() override { return ErreurListee.empty() ? nullptr : CreerErreur(ErreurListee); }
  std::vector<int32_t> Valeurs;
  std::string ErreurListee;
};

class TCommandeAjout : public TCommandeModification {
  KORVO_SERIALISABLE(TCommandeAjout, TCommandeModification)
 public:
  explicit TCommandeAjout(bool libererSurZero = false) : TCommandeModification(libererSurZero) {}
  TCommandeAjout(TCustomNetDonnee* donnee, int32_t valeur)
      : TCommandeModification(donnee, ACS_EcritureDansFichier | ACS_DiffusionClient), Valeur(valeur) {}
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation format) override {
    TCommandeModification::Serialiser(f, format);
    f->EcrireLongInt(Valeur);
  }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format) override {
    TCommandeModification::Deserialiser(f, format);
    f->LireLongInt(Valeur);
  }
  int32_t Valeur = 0;
};

inline TRef<IResultat> TNetCompteur::AppliquerCommande(TCommandeModification* commande) {
  auto* ajout = dynamic_cast<TCommandeAjout*>(commande);
  if (!ajout) return CreerErreur("commande inattendue");
  if (ajout->Valeur < 0) return CreerErreur("valeur refusée");
  Valeurs.push_back(ajout->Valeur);
  return nullptr;
}

// Two counter blocks "UN" and "DEUX".
class TBaseCompteurs : public TNetBase {
 public:
  // `version`: the program version the base writes in its headers.
  explicit TBaseCompteurs(TypeVersion version = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"))
      : TNetBase(std::move(version)) {
    DeclarerMetaInfoClasse<TCommandeAjout>();
    Un = CreerNetDonnee<TNetCompteur>("UN");
    Deux = CreerNetDonnee<TNetCompteur>("DEUX");
  }
  void Reinitialiser() override {
    Un->Valeurs.clear();
    Deux->Valeurs.clear();
  }
  // Applies and appends one command.
  void Ajouter(TNetCompteur* compteur, int32_t valeur) {
    TCommandeAjout commande(compteur, valeur);
    if (TRef<IResultat> erreur = compteur->AppliquerCommande(&commande); erreur && erreur->EstErreur())
      throw std::runtime_error("test command not applied");
    EnregistrerCommande(&commande, false);
  }
  TNetCompteur* Un;
  TNetCompteur* Deux;
};

// Creates bases of counters with the base class's hooks.
class TInstanciateurBaseCompteurs : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurBaseCompteurs, TCustomInstanciateurBase)
 public:
  using TCustomInstanciateurBase::TCustomInstanciateurBase;

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t) override { return TProprio<TNetBase>(korvo::Creer<TBaseCompteurs>()); }
};

}  // namespace korvo::tests
