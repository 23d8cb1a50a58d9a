// The binary formatter of network orders, modification commands and stored bases: little-endian fixed-width
// values, strings and streams as a 32-bit byte count and their bytes, no section marks; and its sized variant,
// where every value and every section is preceded by its 32-bit size.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "serialisation/CustomFormateur.h"

namespace korvo {

class IBinaryFormatter : public virtual IFormatter {
  KORVO_INTERFACE(IBinaryFormatter, "{680CC315-AE8F-4EAE-AC99-1381BA523697}")
 public:
  // A whole stream, from its first byte, as a signed 32-bit size and its content; the stream is left at its end.
  virtual int32_t EcrireFlux(TStream* flux) = 0;
  // A sized block appended to the stream at its position.
  virtual int32_t LireFlux(TStream* flux) = 0;
  // Whether consecutive EcrireBuffer calls write what one call over their joined bytes writes (no size before each
  // value), and LireBuffer reads likewise: an array of raw values then goes through in one call.
  virtual bool BuffersJointifs() const = 0;
};

class TBinaryFormatter : public TCustomFormateur, public virtual IBinaryFormatter {
  KORVO_CLASSE(TBinaryFormatter, TCustomFormateur)
  KORVO_INTERFACES(TCustomFormateur, IBinaryFormatter)
 public:
  TBinaryFormatter(const TEncodage* encodage, bool possedeFlux, TStream* flux, bool libererAZero = false);

  // Exactly count bytes to / from the current stream (GetFlux).
  virtual int32_t EcrireOctets(const void* tampon, int32_t count);
  virtual int32_t LireOctets(void* tampon, int32_t count);
  int32_t EcrireFlux(TStream* flux) override;
  int32_t LireFlux(TStream* flux) override;
  bool BuffersJointifs() const override { return true; }

  int32_t EcrireBoolean(bool valeur) override;
  int32_t LireBoolean(bool& valeur) override;
  int32_t EcrireChar(char16_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireChar(char16_t& valeur) override { return LireFixe(valeur); }
  int32_t EcrireShortInt(int8_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireShortInt(int8_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireSmallInt(int16_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireSmallInt(int16_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireLongInt(int32_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireLongInt(int32_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireInt64(int64_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireInt64(int64_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireByte(uint8_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireByte(uint8_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireWord(uint16_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireWord(uint16_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireLongWord(uint32_t valeur) override { return EcrireFixe(valeur); }
  int32_t LireLongWord(uint32_t& valeur) final { return LireFixe(valeur); }
  int32_t EcrireSingle(float valeur) override { return EcrireFixe(valeur); }
  int32_t LireSingle(float& valeur) final { return LireFixe(valeur); }
  int32_t EcrireDouble(double valeur) override { return EcrireFixe(valeur); }
  int32_t LireDouble(double& valeur) final { return LireFixe(valeur); }
  int32_t EcrireExtended(long double valeur) override;
  int32_t LireExtended(long double& valeur) override;
  // Days since 30 December 1899 as a Double.
  int32_t EcrireDateTime(TDateTime valeur) override { return EcrireDouble(valeur.Valeur()); }
  int32_t LireDateTime(TDateTime& valeur) override {
    double jours;
    const int32_t resultat = LireDouble(jours);
    if (resultat != -1) valeur = TDateTime(jours);
    return resultat;
  }
  int32_t EcrireString(std::string_view valeur) override;
  int32_t LireString(std::string& valeur) override;
  int32_t EcrireGuid(const TGUID& valeur) override;
  int32_t LireGuid(TGUID& valeur) override;
  int32_t EcrireBuffer(const void* tampon, int32_t taille) override { return EcrireOctets(tampon, taille); }
  int32_t LireBuffer(void* tampon, int32_t taille) override { return LireOctets(tampon, taille); }
  // Enumerations (as their ordinal on 4 bytes) and dynamic arrays (count, then each element); the other kinds
  // go to the generic dispatch.
  int32_t EcrireValeur(const void* valeur, const TInfoType* type) override;
  int32_t LireValeur(void* valeur, const TInfoType* type) override;

  // The memory stream simple values are read from and written to directly (raw little-endian scalars), nullptr
  // when they go through the formatter's own operations.
  TMemoryStream* AccesDirect() const { return FAccesDirect; }

  // Sections leave no bytes in the binary form.
  int32_t EntrerSectionEcriture(std::string_view) override { return 0; }
  int32_t EntrerSectionLecture(std::string_view) override { return 0; }
  int32_t SortirSectionEcriture() override { return 0; }
  int32_t SortirSectionLecture() override { return 0; }

 protected:
  // A descendant that overrides EcrireBuffer, LireBuffer, EcrireOctets, LireOctets or GetFlux calls this in its
  // constructor, so that simple values go through its operations rather than straight to the memory stream.
  void DesactiverAccesDirect() { FAccesDirect = nullptr; }

 private:
  // A scalar's bytes, little-endian, through EcrireBuffer / LireBuffer (straight to and from the formatter's
  // memory stream when it has one).
  template <class T>
  int32_t EcrireFixe(T valeur) {
    if (FAccesDirect && FAccesDirect->EcrireTout(&valeur, sizeof(T))) return sizeof(T);
    std::array<uint8_t, sizeof(T)> octets;
    std::memcpy(octets.data(), &valeur, sizeof(T));
    return EcrireBuffer(octets.data(), sizeof(T));
  }
  template <class T>
  int32_t LireFixe(T& valeur) {
    if (FAccesDirect && FAccesDirect->LireTout(&valeur, sizeof(T))) return sizeof(T);
    std::array<uint8_t, sizeof(T)> octets;
    const int32_t resultat = LireBuffer(octets.data(), sizeof(T));
    if (resultat != -1) std::memcpy(&valeur, octets.data(), sizeof(T));
    return resultat;
  }
  TMemoryStream* FAccesDirect;
  int32_t EcrireOctetsTexte(const char* octets, size_t taille);
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  KORVO_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
 public:
  TBinaryFormatterWithSize(const TEncodage* encodage, bool possedeFlux, TStream* flux, bool libererAZero = false);

  // The buffer of the innermost open section, else the formatter's stream.
  TStream* GetFlux() override {
    return FProfondeurSection > 0 ? FBuffersSections[FProfondeurSection - 1].get() : TBinaryFormatter::GetFlux();
  }
  int32_t TailleEnteteValeur() override { return 4; }
  bool BuffersJointifs() const override { return false; }
  int32_t EcrireBuffer(const void* tampon, int32_t taille) override;
  // A stored size other than the one expected raises the read error (flag on) or skips the stored value and
  // answers -1 (flag off).
  int32_t LireBuffer(void* tampon, int32_t taille) override;
  int32_t EntrerSectionEcriture(std::string_view nom) override;
  int32_t EntrerSectionLecture(std::string_view nom) override;
  int32_t SortirSectionEcriture() override;
  int32_t SortirSectionLecture() override;
  int32_t ProfondeurSection() const { return FProfondeurSection; }

 private:
  TMemoryStream& BufferDeProfondeur(int32_t profondeur);
  std::vector<std::unique_ptr<TMemoryStream>> FBuffersSections;
  int32_t FProfondeurSection = 0;
};

// The formatter as a binary one; raises EIntfCastError when it is not.
TRef<IBinaryFormatter> FormateurBinaire(IFormatter* formateur);

// A sized binary formatter that frees itself with its last reference.
TRef<IFormatter> CreerFormateurAvecTaille(const TEncodage* encodage, TStream* flux, bool possedeFlux);

// The 10 bytes of an x87 extended value (64-bit significand with its integer bit, then 15-bit exponent and
// sign), converted from and to long double field by field.
std::array<uint8_t, 10> EncoderExtended(long double valeur);
long double DecoderExtended(const uint8_t* octets);

}  // namespace korvo
