// The conversions of the postal address that several stored records nest (TypeNetAdresse, and its layout below
// 8.0.5): the five texts copied, the place, country and province read leniently (or under the rule given) and
// written as optional references, errors reported against the table that owns the address.
// Main thread only, inside the reading or writing of a base.
#pragma once

#include "planning/schema/Type_Adresse.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/Type_NetAdresse.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IFormatter;
class TBaseXiZK;
class TXiClientServeur_;

struct TAdresseNetHelper {
  static void NetAdresseToAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                  TypeAdresse& adresse, const TypeNetAdresse& net,
                                  TRegleReference regle = RegleTolerante);
  // The layout below 8.0.5 (TAdresseNetHelperAvant_8_0_5), for the adapters shared by both layouts.
  static void NetAdresseToAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                  TypeAdresse& adresse, const TypeNetAdresseAvant_8_0_5& net,
                                  TRegleReference regle = RegleTolerante);
  static void AdresseToNetAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                  TypeNetAdresse& net, const TypeAdresse& adresse);
};

struct TAdresseNetHelperAvant_8_0_5 {
  // As the current layout, the province 0.
  static void NetAdresseToAdresse(TBaseXiZK* base, TXiClientServeur_* table, TRef<IResultat>& erreurs,
                                  TypeAdresse& adresse, const TypeNetAdresseAvant_8_0_5& net,
                                  TRegleReference regle = RegleTolerante);
  // The old layout read field by field (five texts, two cardinals); false as soon as one read fails.
  static bool Lire(IFormatter* formateur, TypeNetAdresseAvant_8_0_5& net);
};

}  // namespace korvo
