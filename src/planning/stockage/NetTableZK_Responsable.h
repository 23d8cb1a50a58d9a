// The stored guardians ("RSP", from 8.0.0; two older layouts below 10.0.0 with an e-mail flag no longer kept, the
// first without province): address, telephones, situation, civility and profession. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Responsables.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/Type_NetAdresse.h"

namespace korvo {

// The fields of every layout, `A` the address form and `E` what follows the e-mail (the older layouts' flag).
#define KORVO_CHAMPS_RESPONSABLE(A, E)        \
  uint32_t Ident = 0;                         \
  std::string Nom;                            \
  std::string Prenoms;                        \
  A Adresse;                                  \
  std::string EMail;                          \
  E uint32_t IdentSituation = 0;              \
  uint32_t IdentCivilite = 0;                 \
  std::string TelephoneFixe;                  \
  bool PortableModifie = false;               \
  TypeNetTelephonePortable TelephonePortable; \
  std::string TelephoneBureau;                \
  bool SMSAutorise = false;                   \
  bool DestinataireEnvoiInfo = false;         \
  uint32_t IdentProfession = 0;
#define KORVO_NOMS_RESPONSABLE(E)                                                                        \
  (Ident, Nom, Prenoms, Adresse, EMail, E IdentSituation, IdentCivilite, TelephoneFixe, PortableModifie, \
   TelephonePortable, TelephoneBureau, SMSAutorise, DestinataireEnvoiInfo, IdentProfession)
#define KORVO_SANS_DRAPEAU
#define KORVO_DRAPEAU_EMAIL bool EMailModifier = false;
#define KORVO_NOM_DRAPEAU_EMAIL EMailModifier,

struct TypeNetResponsable {
  KORVO_CHAMPS_RESPONSABLE(TypeNetAdresse, KORVO_SANS_DRAPEAU)
};
BOOST_DESCRIBE_STRUCT(TypeNetResponsable, (), KORVO_NOMS_RESPONSABLE(KORVO_SANS_DRAPEAU))

struct TypeNetResponsableAvant_10_0_0 {
  KORVO_CHAMPS_RESPONSABLE(TypeNetAdresse, KORVO_DRAPEAU_EMAIL)
};
BOOST_DESCRIBE_STRUCT(TypeNetResponsableAvant_10_0_0, (), KORVO_NOMS_RESPONSABLE(KORVO_NOM_DRAPEAU_EMAIL))

struct TypeNetResponsableAvant_8_0_5 {
  KORVO_CHAMPS_RESPONSABLE(TypeNetAdresseAvant_8_0_5, KORVO_DRAPEAU_EMAIL)
};
BOOST_DESCRIBE_STRUCT(TypeNetResponsableAvant_8_0_5, (), KORVO_NOMS_RESPONSABLE(KORVO_NOM_DRAPEAU_EMAIL))
#undef KORVO_CHAMPS_RESPONSABLE
#undef KORVO_NOMS_RESPONSABLE
#undef KORVO_SANS_DRAPEAU
#undef KORVO_DRAPEAU_EMAIL
#undef KORVO_NOM_DRAPEAU_EMAIL

class TNetResponsable : public TNetXiZKType<TypeResponsable, TypeNetResponsable> {
  KORVO_CLASSE(TNetResponsable, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetResponsable& net, TypeResponsable& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeResponsable& article, TypeNetResponsable& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetResponsable& net) override;
};

template <class N>
class TNetResponsableAncien : public TNetXiZKTypeAncien<TypeResponsable, N> {
 public:
  using TNetXiZKTypeAncien<TypeResponsable, N>::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const N& net, TypeResponsable& article, TRef<IResultat>& erreurs) override;
};

class TNetResponsableAvant_8_0_5 : public TNetResponsableAncien<TypeNetResponsableAvant_8_0_5> {
  KORVO_CLASSE(TNetResponsableAvant_8_0_5, TNetXi)
 public:
  using TNetResponsableAncien::TNetResponsableAncien;
};
class TNetResponsableAvant_10_0_0 : public TNetResponsableAncien<TypeNetResponsableAvant_10_0_0> {
  KORVO_CLASSE(TNetResponsableAvant_10_0_0, TNetXi)
 public:
  using TNetResponsableAncien::TNetResponsableAncien;
};

struct TInstanciateurResponsable {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
