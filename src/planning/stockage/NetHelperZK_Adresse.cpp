#include "planning/stockage/NetHelperZK_Adresse.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/stockage/NetXiZK.h"
#include "serialisation/Formatter.h"

namespace korvo {

namespace {
template <class N>
void CopierTextes(const N& net, TypeAdresse& adresse) {
  adresse.Adresse1 = net.Adresse1;
  adresse.Adresse2 = net.Adresse2;
  adresse.Adresse3 = net.Adresse3;
  adresse.Adresse4 = net.Adresse4;
  adresse.CodePostal = net.CodePostal;
}
}  // namespace

void TAdresseNetHelper::NetAdresseToAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                            TypeAdresse& adresse, const TypeNetAdresse& net, TRegleReference regle) {
  TypeNetAdresseAvant_8_0_5 sansProvince;
  CopierChampsCommuns(net, sansProvince);
  TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(base, table, erreurs, adresse, sansProvince, regle);
  adresse.NumeroProvince = IdentVersNumero(base->XiProvince, net.IdentProvince, regle, erreurs, table);
}

void TAdresseNetHelper::NetAdresseToAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                            TypeAdresse& adresse, const TypeNetAdresseAvant_8_0_5& net,
                                            TRegleReference regle) {
  TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(base, table, erreurs, adresse, net, regle);
}

void TAdresseNetHelper::AdresseToNetAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                            TypeNetAdresse& net, const TypeAdresse& adresse) {
  net.Adresse1 = adresse.Adresse1;
  net.Adresse2 = adresse.Adresse2;
  net.Adresse3 = adresse.Adresse3;
  net.Adresse4 = adresse.Adresse4;
  net.CodePostal = adresse.CodePostal;
  net.IdentLieu = NumeroVersIdent(base->XiLieu, adresse.Ville, RegleOptionnelle, erreurs, table);
  net.IdentPays = NumeroVersIdent(base->XiPays, adresse.NumeroPays, RegleOptionnelle, erreurs, table);
  net.IdentProvince = NumeroVersIdent(base->XiProvince, adresse.NumeroProvince, RegleOptionnelle, erreurs, table);
}

void TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(TBaseXiZK* base, TXiClientServeur_* table,
                                                       TRef<IResultat>& erreurs, TypeAdresse& adresse,
                                                       const TypeNetAdresseAvant_8_0_5& net, TRegleReference regle) {
  CopierTextes(net, adresse);
  adresse.Ville = IdentVersNumero(base->XiLieu, net.IdentLieu, regle, erreurs, table);
  adresse.NumeroPays = IdentVersNumero(base->XiPays, net.IdentPays, regle, erreurs, table);
  adresse.NumeroProvince = 0;
}

bool TAdresseNetHelperAvant_8_0_5::Lire(IFormatter* formateur, TypeNetAdresseAvant_8_0_5& net) {
  for (std::string* texte : {&net.Adresse1, &net.Adresse2, &net.Adresse3, &net.Adresse4, &net.CodePostal})
    if (formateur->LireString(*texte) <= 0) return false;
  return formateur->LireCardinal(net.IdentLieu) > 0 && formateur->LireCardinal(net.IdentPays) > 0;
}

}  // namespace korvo
