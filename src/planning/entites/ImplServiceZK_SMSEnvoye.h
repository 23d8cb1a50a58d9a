// TServiceSMSEnvoye: the sent-SMS service of a planning base: the product-independent operations, the recording of
// a sent SMS under a message identifier unique in the table (drawn when the caller gives none), and the detachment
// of a deleted person from the SMS sent to or about him. Operations entered from the network are held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "planning/entites/ImplServiceCP_SMSEnvoye.h"

namespace korvo {

class TReferencement;

class TServiceSMSEnvoye : public TServiceSMSEnvoyeCP, public virtual IServiceSMSEnvoye {
  KORVO_CLASSE(TServiceSMSEnvoye, TServiceSMSEnvoyeCP)
  KORVO_INTERFACES(TServiceSMSEnvoyeCP, IServiceSMSEnvoye)
 public:
  TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                    TRef<TGardeAppelsDistants> AGarde = nullptr);
  ~TServiceSMSEnvoye() override;

  // A target or recipient number that names no person of its genre is refused as the table refuses an invalid
  // reference (EExceptionReferencementInvalide), as is a missing template.
  [[nodiscard]] TRef<IResultat> Creer(const std::string& APNSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible,
                                      const std::string& ANomCible, const std::string& ANomClasseCible,
                                      uint32_t ANumeroCible, TypeGenreIndividu AGenreDestinataire,
                                      const std::string& ANomDestinataire, const std::string& ATelDestinataire,
                                      uint32_t ANumeroDestinataire, const std::string& ALibelleSMSType,
                                      uint32_t ANumeroSMSType, const std::string& ATexte,
                                      uint32_t& ANumeroCree) override;
  void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                           uint32_t ANumeroCibleOuDestinataire) override;

  // "yymmddhhnnss" of the date and time, then the number on ten digits.
  static std::string FormerPNSMID(TDateTime AMoment, uint32_t ANombre);

 protected:
  void DefinirProxies() override;

 private:
  // A drawn identifier no SMS of the table holds.
  std::string TirerPNSMID();
  // The references by genre of the target and the recipient, made at the first creation.
  std::unique_ptr<TReferencement> FReferenceCible, FReferenceDestinataire;
};

}  // namespace korvo
