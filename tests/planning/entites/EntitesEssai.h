// The entity services as a data server holds them (PlanningServiEssai): calls in the process go to the service
// objects; calls from the network go through the argument bytes (ClientOctets) as the connected user.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "PlanningServiEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {

class EntitesServies : public PlanningServiEssai {
 protected:
  EntitesServies() {
    Modification = UtilisateurTousDroits(GA_Modif);
    Consultation = UtilisateurTousDroits(GA_Consult);
  }

  // The client of I from the network, with the annex data.
  template <class I>
  TRef<I> Distant(const std::string& AAnnexes = {}) {
    return ClientOctets<I>(Liste.get(), TypeOctets(AAnnexes.begin(), AAnnexes.end()),
                           Net->GetContexteSerialisation().get());
  }
  // The work in one call transaction; the class name of the result it raises ("Exception: " and the message for
  // another exception), empty when it returns.
  template <class F>
  std::string Refus(F&& AAppel) {
    return RefusEnTransaction(*Xi, std::forward<F>(AAppel));
  }
  // Each call refused as told (Refus), the table's records as they were.
  struct TCasRefus {
    const char* Cas;
    std::function<void()> Appel;
    std::string Refus;
  };
  template <class X>
  void VerifierRefus(X* ATable, std::initializer_list<TCasRefus> ACas) {
    const auto avant = Articles(ATable);
    for (const TCasRefus& c : ACas) {
      SCOPED_TRACE(c.Cas);
      EXPECT_EQ(Refus(c.Appel), c.Refus);
      EXPECT_EQ(Articles(ATable), avant);
    }
  }
  // The records of the table, in number order.
  template <class X>
  static auto Articles(X* ATable) {
    std::vector<std::remove_cvref_t<decltype(*ATable->Contenu(0))>> articles;
    for (uint32_t n : ATable->Numeros()) articles.push_back(*ATable->Contenu(n));
    return articles;
  }

  uint32_t Modification = 0, Consultation = 0;  // users of a group of that kind with every right
};

// The batch result's counts and lists.
struct TBilanTableau {
  bool Present = false;
  int32_t Succes = 0;
  std::vector<uint32_t> Echecs, Annulations;
  bool Erreur = false, Annulation = false;
  explicit TBilanTableau(const TRef<IResultat>& R) {
    auto* t = dynamic_cast<IResultatOperationTableau*>(R.get());
    if (!t) return;
    Present = true;
    Succes = t->NombreSucces();
    Echecs = t->GetEchecs();
    Annulations = t->GetAnnulations();
    Erreur = t->EstErreur();
    Annulation = t->EstAnnulation();
  }
};

// A batch whose every element was refused (for rights): each in both lists, nothing done, a cancellation.
inline void VerifierTousRefuses(const TRef<IResultat>& R, const std::vector<uint32_t>& ANumeros) {
  const TBilanTableau bilan(R);
  ASSERT_TRUE(bilan.Present);
  EXPECT_EQ(bilan.Succes, 0);
  EXPECT_EQ(bilan.Echecs, ANumeros);
  EXPECT_EQ(bilan.Annulations, ANumeros);
  EXPECT_TRUE(bilan.Annulation);
}

}  // namespace korvo::tests
