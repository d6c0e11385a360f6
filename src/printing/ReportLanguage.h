#pragma once
// The languages report templates are shipped in.

enum class TReportLanguage { German, English, French };
