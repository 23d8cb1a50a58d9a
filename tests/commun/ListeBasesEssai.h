// A list of bases whose base in service is the given one, for the tests and benchmarks that need a served base.
#pragma once

#include <memory>
#include <string>

#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"

namespace korvo::tests {

// A list of bases whose base in service is the given one.
class TListeBasesEssai : public TObjetInterfacable, public virtual IListeNetBases {
  KORVO_CLASSE(TListeBasesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IListeNetBases)
 public:
  explicit TListeBasesEssai(TNetBase* AServie) : TObjetInterfacable(true), FServie(AServie) {}
  TNetBase* NetBaseEnService() override { return FServie; }
  int32_t PremierRangLibre() override { return 1; }
  int32_t NombreRangs() override { return 1; }
  TNetBase* CreerNetBaseAuRang(int32_t, IInstanciateurBase*) override { return nullptr; }
  void AjouterNetBaseAuRang(int32_t, TProprio<TNetBase>, std::unique_ptr<TBaseXi>) override {}
  TNetBase* NetBaseDuRang(int32_t) override { return FServie; }
  TBaseXi* BaseXiDuRang(int32_t) override { return nullptr; }
  bool BaseDuRangUtilisable(int32_t) override { return true; }
  bool BaseDuRangModifiee(int32_t) override { return false; }
  std::string NomFichierBaseDuRang(int32_t) override { return {}; }
  std::string RepertoireBaseDuRang(int32_t) override { return {}; }
  void LibererNetBaseDuRang(int32_t) override {}
  void DechargerToutesLesBases() override {}
  TRef<IInstanciateurBase> GetInstanciateurParDefaut() override { return {}; }
  void SetInstanciateurParDefaut(IInstanciateurBase*) override {}
  void Abonner(TAbonneurEvenementListeNetBase*) override {}
  void Desabonner(TAbonneurEvenementListeNetBase*) override {}

 private:
  TNetBase* FServie;
};

}  // namespace korvo::tests
