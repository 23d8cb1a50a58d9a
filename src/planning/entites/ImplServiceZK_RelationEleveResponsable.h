// TServiceRelationEleveResponsable: the student-guardian link service. Remote callers need the profile's rights over
// parents (creation, modification, deletion); references and the rank are checked, each operation writes one link.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"

namespace korvo {

class TServiceRelationEleveResponsable : public TServiceEntite, public virtual IServiceRelationEleveResponsable {
  KORVO_CLASSE(TServiceRelationEleveResponsable, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceRelationEleveResponsable)
 public:
  using TServiceEntite::TServiceEntite;

  void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationEleveResponsable,
                TypeRelationEleveResponsable& ARelationEleveResponsable) override;
  void ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireBulletin) override;
  [[nodiscard]] TRef<IResultat> ModifierDestinataireBulletinTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
      TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireCourrier) override;
  [[nodiscard]] TRef<IResultat> ModifierDestinataireCourrierTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireCourrier,
      TypeOptionOperationTableau AOption) override;
  void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) override;
  [[nodiscard]] TRef<IResultat> ModifierLienParenteTableau(
      const std::vector<uint32_t>& ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // Student and guardian exist, the kinship exists or is 0, the rank is 1 or 2.
  void VerifierLien(const TypeRelationEleveResponsable& ALien) const;
  // The modification batch over the links.
  template <class F>
  [[nodiscard]] TRef<IResultat> Tableau(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                                        F&& AOperation);
};

}  // namespace korvo
