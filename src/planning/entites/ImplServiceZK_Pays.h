// TServicePays: the country service of a planning base. A default country may be changed; one still named by an
// article is not deleted. Remote calls need a user whose group may modify the base. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "planning/entites/ServiceZK_Pays.h"
#include "planning/services/ServiceZK.h"

namespace korvo {

struct TypePays;

class TServicePays : public TServiceZK, public virtual IServicePays {
  KORVO_CLASSE(TServicePays, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServicePays)
 public:
  // AGarde: the guard of every remote call (nil: none).
  TServicePays(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
               TRef<TGardeAppelsDistants> AGarde = nullptr)
      : TServiceZK(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

  void Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
             uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroPays, const std::string& ANomPays) override;
  void ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalitePays) override;
  void ModifierCode(uint32_t ANumeroPays, const std::string& ACodePays) override;
  void Supprimer(uint32_t ANumeroPays) override;

 protected:
  void DefinirProxies() override;

 private:
  // The country read, its field set, written back.
  void Modifier(uint32_t ANumeroPays, std::string TypePays::*AChamp, const std::string& AValeur);

  TRef<TGardeAppelsDistants> FGarde;
};

}  // namespace korvo
