/*
 * Holds the out-of-line default constructor and destructor of the rows' base class.
 */
#include "TaMeasuredValuesSource.h"

TaMeasuredValuesSource::TaMeasuredValuesSource() = default;

TaMeasuredValuesSource::~TaMeasuredValuesSource() = default;
