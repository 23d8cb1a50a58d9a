// What the guardian and student-guardian link tests share: the served entity services with the label articles a
// guardian names, doubles of the sent-letter and sent-SMS services in the list (each call recorded), and a user
// who may modify the base but has none of the rights over parents.
#pragma once

#include <string>

#include "EntitesEssai.h"
#include "ServicesVoisinsEssai.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"
#include "planning/services/ServiceZK_Responsable.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {

class ResponsablesServis : public EntitesServies {
 protected:
  ResponsablesServis() {
    for (const auto& [guid, service] :
         {std::pair<TGUID, IInterface*>{IServiceLettreEnvoyee::IID,
                                        static_cast<IServiceLettreEnvoyee*>(&Voisins.Lettres)},
          {IServiceSMSEnvoye::IID, static_cast<IServiceSMSEnvoye*>(&Voisins.SMS)}})
      Liste->AjouterProxy(TRef<IProxyServiceInvocable>(korvo::CreerRef<TProxyServiceLocal>(guid, service)).get());
    AppelEnTransaction(*Xi, [&] {
      Civilite = Xi->XiCivilite->CreerArticle(TypeCivilite{0, "Dr"});
      Situation = Xi->XiSituation->CreerArticle(TypeSituation{0, "Marié"});
      Profession = Xi->XiProfession->CreerArticle(TypeProfession{0, "Boulanger"});
      LienParente = Xi->XiLienParente->CreerArticle(TypeLienParente{0, "Oncle"});
      Pays = Xi->XiPays->CreerArticle(TypePays{0, "BE", "Belgique", "Belge"});
      Province = Xi->XiProvince->CreerArticle(TypeProvince{0, "Liège"});
      Ville = Xi->XiLieu->CreerArticle(TypeLieu{0, 0, "Spa"});
      Eleve = P->Eleve("Sand");
      Eleve2 = P->Eleve("Colette");
    });
    TypeEnsembleDroits droits = TousLesDroits();
    for (uint8_t d : {38, 39, 40}) droits.Retirer(d);
    SansParents = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }
  ~ResponsablesServis() override {
    // The doubles go before the list lets its proxies go.
    Liste->SetProxy(IServiceLettreEnvoyee::IID, nullptr);
    Liste->SetProxy(IServiceSMSEnvoye::IID, nullptr);
  }

  uint32_t Responsable(const std::string& ANom, const std::string& APortable = {}) {
    TypeResponsable r;
    r.Nom = ANom;
    r.Prenoms = "Jean";
    r.TelephonePortable.Numero = APortable;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { ServiceResponsable(*Liste)->CreerSurModele(r, n); });
    return n;
  }
  uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ANiveau) {
    TypeRelationEleveResponsable l;
    l.NumeroEleve = AEleve;
    l.NumeroResponsable = AResponsable;
    l.Niveau = ANiveau;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { ServiceRelationEleveResponsable(*Liste)->CreerSurModele(l, n); });
    return n;
  }
  const TypeResponsable& LuResponsable(uint32_t N) { return *Xi->XiResponsable->Contenu(N); }
  const TypeRelationEleveResponsable& LuLien(uint32_t N) { return *Xi->XiRelationEleveResponsable->Contenu(N); }

  TServicesVoisinsEssai Voisins{*Xi};  // only its sent-letter and sent-SMS doubles are in the list
  TAppelsVoisins& J = Voisins.J;
  uint32_t Civilite = 0, Situation = 0, Profession = 0, LienParente = 0, Pays = 0, Province = 0, Ville = 0;
  uint32_t Eleve = 0, Eleve2 = 0;
  uint32_t SansParents = 0;  // may modify the base, not its parents
};

}  // namespace korvo::tests
