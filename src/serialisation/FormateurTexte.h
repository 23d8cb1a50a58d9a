// Text formatters: TCustomFormateurTexte writes every simple value as text (and reads it back from the text a
// descendant supplies), TFormateurTexte one value per line with indented sections, TCacheFormateurFichierTexte
// one text formatter kept open on the current file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "serialisation/CustomFormateur.h"

namespace korvo {

KORVO_RS(FormateurTexte, PasBooleen, "'%s' n'est pas une valeur booléenne");
KORVO_RS(FormateurTexte, NombreCaracteres, "L'expression \"%s\" n'a pas le nombre de caractères attendu.");
KORVO_RS(FormateurTexte, DebordementEntier, "Débordement d'entier");
KORVO_RS(FormateurTexte, PasFlottant, "'%s' n'est pas une valeur en virgule flottante correcte");
KORVO_RS(FormateurTexte, PasGuid, "'%s' n'est pas un GUID valide");
KORVO_RS(FormateurTexte, MauvaisFormat, "Mauvais format");

// The general number format with up to 15 significant digits and "." ("3.25", "1E20", "1.5E-7").
std::string FlottantEnTexte(long double valeur);

class TCustomFormateurTexte : public TCustomFormateur {
  KORVO_CLASSE(TCustomFormateurTexte, TCustomFormateur)
 public:
  TCustomFormateurTexte(const TEncodage* encodage, std::string entete, bool possedeFlux, TStream* flux,
                        bool libererAZero = false);

  // The text in the formatter's encoding (no byte-order mark), the header in front when the stream is at 0.
  virtual int32_t EcrireTexte(std::string_view texte);
  // No text to read here: 0 and an empty text.
  virtual int32_t LireTexte(std::string& texte);

  int32_t EcrireBoolean(bool valeur) override;
  int32_t LireBoolean(bool& valeur) override;
  int32_t EcrireChar(char16_t valeur) override;
  int32_t LireChar(char16_t& valeur) override;
  int32_t EcrireShortInt(int8_t valeur) override { return EcrireInt64(valeur); }
  int32_t LireShortInt(int8_t& valeur) override { return LireEntier(valeur); }
  int32_t EcrireSmallInt(int16_t valeur) override { return EcrireInt64(valeur); }
  int32_t LireSmallInt(int16_t& valeur) override { return LireEntier(valeur); }
  int32_t EcrireLongInt(int32_t valeur) override { return EcrireInt64(valeur); }
  int32_t LireLongInt(int32_t& valeur) override { return LireEntier(valeur); }
  int32_t EcrireInt64(int64_t valeur) override { return EcrireTexte(std::to_string(valeur)); }
  int32_t LireInt64(int64_t& valeur) override;
  int32_t EcrireByte(uint8_t valeur) override { return EcrireInt64(valeur); }
  int32_t LireByte(uint8_t& valeur) override { return LireEntier(valeur); }
  int32_t EcrireWord(uint16_t valeur) override { return EcrireInt64(valeur); }
  int32_t LireWord(uint16_t& valeur) override { return LireEntier(valeur); }
  int32_t EcrireLongWord(uint32_t valeur) override { return EcrireInt64(valeur); }
  int32_t LireLongWord(uint32_t& valeur) override { return LireEntier(valeur); }
  int32_t EcrireSingle(float valeur) override { return EcrireExtended(valeur); }
  int32_t LireSingle(float& valeur) override;
  int32_t EcrireDouble(double valeur) override { return EcrireExtended(valeur); }
  int32_t LireDouble(double& valeur) override;
  int32_t EcrireExtended(long double valeur) override { return EcrireTexte(FlottantEnTexte(valeur)); }
  int32_t LireExtended(long double& valeur) override;
  // "yyyy-mm-ddThh:nn:ss".
  int32_t EcrireDateTime(TDateTime valeur) override;
  int32_t LireDateTime(TDateTime& valeur) override;
  int32_t EcrireString(std::string_view valeur) override { return EcrireTexte(valeur); }
  int32_t LireString(std::string& valeur) override { return LireTexte(valeur); }
  int32_t EcrireGuid(const TGUID& valeur) override { return EcrireTexte(valeur.EnChaine()); }
  int32_t LireGuid(TGUID& valeur) override;
  // Enumerations by the name of their value; other kinds go to the generic dispatch.
  int32_t EcrireValeur(const void* valeur, const TInfoType* type) override;
  int32_t LireValeur(void* valeur, const TInfoType* type) override;

  const std::string& Entete() const { return FEntete; }

 private:
  template <class T>
  int32_t LireEntier(T& valeur);
  std::string FEntete;
};

class TFormateurTexte : public TCustomFormateurTexte {
  KORVO_CLASSE(TFormateurTexte, TCustomFormateurTexte)
 public:
  TFormateurTexte(const TEncodage* encodage, std::string indentation, std::string entete, bool possedeFlux,
                  TStream* flux, bool libererAZero = false);

  // The current indentation, the text and CR LF; an empty text writes nothing.
  int32_t EcrireTexte(std::string_view texte) override;
  int32_t EntrerSectionEcriture(std::string_view nom) override;
  int32_t EntrerSectionLecture(std::string_view nom) override;
  int32_t SortirSectionEcriture() override;
  int32_t SortirSectionLecture() override;

  const std::string& Indentation() const { return FIndentation; }
  const std::string& IndentationCourante() const { return FIndentationCourante; }

 private:
  void Desindenter();
  std::string FIndentation;
  std::string FIndentationCourante;
};

// Keeps one text formatter open on a file, appending at its end; the header goes only at the top of a new
// or empty file.
class TCacheFormateurFichierTexte {
 public:
  explicit TCacheFormateurFichierTexte(std::string entete) : FEntete(std::move(entete)) {}
  TRef<IFormatter> GetFormateur(const std::string& nomFichier);
  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FEntete;
  std::string FNomFichier;
  TProprio<TFormateurTexte> FFormateur;
};

}  // namespace korvo
