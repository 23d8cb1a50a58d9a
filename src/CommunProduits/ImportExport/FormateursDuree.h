// The duration formatters: hours and minutes with units and a thousands separator, and decimal hours; their error
// result, the conversions of a text to a duration and the formatter of the duration fields.
// Threads: any thread for the formatter objects; FormateurDureeChamp and ChaineEnDuree read the process-wide settings
// of the main thread.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/Erreur.h"
#include "serialisation/Valeurs/Duree.h"

namespace korvo {

KORVO_RS(FormateursDuree, ErreurChaineEnDuree, "Impossible de convertir en durée la chaîne \"%s\".");
KORVO_RS(FormateursDuree, CaractereInattendu_SS, "Caractère inattendu \"%0:s\" après \"%1:s\".");
KORVO_RS(FormateursDuree, NombreDeMinutesIncorrect_D, "Nombre de minutes incorrect \"%d\".");
KORVO_RS(FormateursDuree, UniteInconnue_SSS, "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".");
KORVO_RS(FormateursDuree, UniteInconnue_SS, "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".");
KORVO_RS(FormateursDuree, FormatDureeNegative_S, "- %s");
KORVO_RS(FormateursDuree, FormatNombreDecimalDHeures, "0.00");

// The error of a text that cannot be read as a duration: the text, then a blank and the complement when one is given.
class TErreurChaineEnDuree : public TErreur {
  KORVO_CLASSE(TErreurChaineEnDuree, TErreur)
 public:
  TErreurChaineEnDuree(const std::string& AChaine, const std::string& AComplement);
  TErreurChaineEnDuree(const std::string& AChaine, const TChaineRessource& AFormat,
                       std::initializer_list<TArgFormat> AArguments)
      : TErreurChaineEnDuree(AChaine, Format(AFormat, AArguments)) {}
};

class TCustomFormateurDuree {
 public:
  virtual ~TCustomFormateurDuree() = default;
  // An undefined or infinite duration gives an empty text.
  virtual std::string DureeEnChaine(TypeDuree ADuree) const = 0;
  // Null on success; otherwise the duration is NaN and the error says why.
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree) const = 0;
};

// Hours, the hours unit, the minutes on two digits and the minutes unit ("1h30", "1 234.05"); "- " before a
// negative duration. Reading accepts the groups in any spacing, the units in any case, the hours first.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes,
                                   std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree) const override;

 private:
  std::string FUniteHeures;
  std::string FUniteMinutes;
  std::string FSeparateurMilliers;
  std::u16string FMasqueUnites;              // the units' characters, lower and upper case
  std::u16string FMasqueSeparateurMilliers;  // the separator, lower and upper case
};

// Hours with two decimals and the system's decimal separator.
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree) const override;
};

// A finite real written with the system's decimal separator: sign, digits, separator, exponent; nothing else.
bool LireReelSysteme(const std::string& ATexte, double& AValeur);

// The formatter of the duration fields: the hour separator of the time-formatting unit as hours unit, no minutes
// unit, the system's thousands separator.
TFormateurDureeEnHeuresEtMinutes FormateurDureeChamp();

// The text read by the field formatter; raises EConvertError with the error's message when it cannot be read.
TypeDuree ChaineEnDuree(const std::string& AChaine);
// The same, or ADefaut when the text cannot be read.
TypeDuree ChaineEnDureeDef(const std::string& AChaine, TypeDuree ADefaut);

}  // namespace korvo
