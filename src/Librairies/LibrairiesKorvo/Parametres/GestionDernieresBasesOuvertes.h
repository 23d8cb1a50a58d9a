// IGestionDernieresBasesOuvertes and TGestionDernieresBasesOuvertes: the list of the most recently opened
// bases, kept in the section "DernieresBasesLues" of the application parameters file, with its change event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"

namespace korvo {

enum class TypeEvenementBasesOuvertes : uint8_t { evt_ChangementOrdre, evt_ChangementNbBases };
using TEvenementBasesOuvertes = void(TypeEvenementBasesOuvertes AEvenement);

inline constexpr const char* SectionDernieresBasesLues = "DernieresBasesLues";
inline constexpr int32_t CapaciteMaximaleDernieresBases = 99;
inline constexpr int32_t CapaciteDernieresBasesServeur = 20;

class IGestionDernieresBasesOuvertes : public virtual IInterface {
  KORVO_INTERFACE(IGestionDernieresBasesOuvertes, "{F5BE20B4-992A-4ACA-95A9-ACCFB5778728}")
 public:
  virtual int32_t GetNbMaxBasesVisibles() = 0;
  // The smaller of the value and the capacity; saves and fires evt_ChangementNbBases.
  virtual void SetNbMaxBasesVisibles(int32_t AValeur) = 0;
  virtual int32_t GetNbMaxBasesMemorisees() = 0;
  virtual int32_t GetNbBasesMemorisees() = 0;
  // Empty beyond the last entry.
  virtual std::string GetBaseMemorisee(int32_t ANumero) = 0;
  virtual TRef<IInvocateurMultiple<TEvenementBasesOuvertes>> GetEvenementBasesOuvertes() = 0;
  // Adds the base first (moving it there when present) or removes it; saves and fires evt_ChangementOrdre,
  // even when nothing changed.
  virtual void MemoriserBase(const std::string& ABase, bool AAjouter) = 0;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionDernieresBasesOuvertes, IGestionDernieresBasesOuvertes)

class TGestionDernieresBasesOuvertes : public TObjetInterfacable, public virtual IGestionDernieresBasesOuvertes {
  KORVO_CLASSE(TGestionDernieresBasesOuvertes, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionDernieresBasesOuvertes)
 public:
  // A capacity above 98 gives 99. The list is loaded from the store's own file (not from a model).
  TGestionDernieresBasesOuvertes(IPersistanceParametresApplicatif* AParametres, int32_t ACapacite);

  int32_t GetNbMaxBasesVisibles() override { return FNbMaxBasesVisibles; }
  void SetNbMaxBasesVisibles(int32_t AValeur) override;
  int32_t GetNbMaxBasesMemorisees() override { return FCapacite; }
  int32_t GetNbBasesMemorisees() override { return static_cast<int32_t>(FBases.size()); }
  std::string GetBaseMemorisee(int32_t ANumero) override;
  TRef<IInvocateurMultiple<TEvenementBasesOuvertes>> GetEvenementBasesOuvertes() override { return FEvenement; }
  void MemoriserBase(const std::string& ABase, bool AAjouter) override;

 private:
  void Charger();
  void Sauver();
  TRef<IPersistanceParametresApplicatif> FParametres;
  TRef<IInvocateurMultiple<TEvenementBasesOuvertes>> FEvenement;
  int32_t FCapacite;
  int32_t FNbMaxBasesVisibles = 10;
  std::vector<std::string> FBases;
};

}  // namespace korvo
