// Texts of timetable values as they arrive from settings, command lines and screens: week sets, escaped lists,
// dates, colours and times. Every reader must refuse or decode them; what it accepts must survive a round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/Valeurs/Calendrier.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Times.h"
#include "serialisation/Valeurs/Utilitaire_Duree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);

  TypeDomaine d;
  if (d.FromString(texte)) {
    TypeDomaine relu;
    if (!relu.FromString(d.ToString()) || relu.Valeur() != d.Valeur()) __builtin_trap();
  }
  if ((d.Valeur() & ~MasqueSemainesValides) != 0) __builtin_trap();
  if ((TMethodesConversionChaine::StringToTypeDomaine(texte).Valeur() & ~MasqueSemainesValides) != 0) __builtin_trap();

  try {
    const TTableauChaines elements = SeparerAvecEchappement(texte, u';', u'\\');
    const auto relus = SeparerAvecEchappement(
        JoindreAvecEchappement(elements, static_cast<int32_t>(elements.size()) - 1, u';', u'\\'), u';', u'\\');
    if (relus != elements) __builtin_trap();
  } catch (const Exception&) {
  }
  for (const auto& piece : DecouperChaine(texte, ",", 4)) (void)piece;

  try {
    TMethodesConversionChaine::StringToTDateTime(texte, true);
  } catch (const EConvertError&) {
  }
  try {
    TMethodesConversionChaine::StringToTColor(texte);
  } catch (const EConvertError&) {
  }
  TMethodesCalendrier::ChaineEnDate(texte);
  try {
    TCustomTime::StringToMinute(texte);
    TCustomTime::StringToCentihour(texte);
  } catch (const EConvertError&) {
  }
  std::string saisie(texte.substr(0, 5));
  TCustomTime::ValideTime(saisie, "h");
  int32_t h = 0, m = 0;
  LireHeureEtMinutes(texte, h, m);
  std::string decoder(texte);
  int32_t entier = 0;
  TMethodesConversionChaine::DecodeInteger(decoder, ":", entier);
  return 0;
}
