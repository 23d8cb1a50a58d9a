// TServicePays: the country service of a planning base. A default country may be changed; one still named by an
// article is not deleted. Remote calls need a user whose group may modify the base. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/entites/ServiceZK_Pays.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

struct TypePays;

class TServicePays : public TServiceEntite, public virtual IServicePays {
  KORVO_CLASSE(TServicePays, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePays)
 public:
  using TServiceEntite::TServiceEntite;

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
};

}  // namespace korvo
